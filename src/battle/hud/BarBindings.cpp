/*
 * Describes the bars, the floating text and the player value under text names, together with the
 * members that can be reached by name. The work is done by initializing namespace-scope constants,
 * which run from top to bottom within this source file, so CreatureBar is described before BioBar
 * and FollowBar name it as their base. The compiler checks the member pointers but not the quoted
 * names, so renaming a member does not change its key.
 */
#include "battle/hud/BioBar.h"
#include "battle/hud/BossBar.h"
#include "battle/hud/FlyText.h"
#include "battle/hud/FollowBar.h"
#include "battle/hud/PlayerValue.h"
#include "engine/core/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace moonleaf {
namespace {

// The text field is listed once, at the base; the two bars derived from it do not repeat it.
const auto kCreatureBar =
    Describe<CreatureBar, Component>("CreatureBar").Field("text", &CreatureBar::text);

const auto kBioBar = Describe<BioBar, CreatureBar>("BioBar")
                         .Field("bg", &BioBar::bg)
                         .Field("hp", &BioBar::hp)
                         .Field("stain", &BioBar::stain)
                         .Field("elitehp", &BioBar::elitehp)
                         .Field("eliteico", &BioBar::eliteico)
                         .Field("debug", &BioBar::debug)
                         .Field("textdebug", &BioBar::textdebug)
                         .Field("aniTime", &BioBar::aniTime)
                         .Method("SwitchDebug", &BioBar::SwitchDebug)
                         .Method("SetDebug", &BioBar::SetDebug);

// The key is Stain with a capital here and stain in BioBar, following the spelling of each member.
const auto kFollowBar = Describe<FollowBar, CreatureBar>("FollowBar")
                            .Field("hpBar", &FollowBar::hpBar)
                            .Field("Stain", &FollowBar::Stain);

const auto kPlayerValue =
    Describe<PlayerValue, Component>("PlayerValue").Field("text", &PlayerValue::text);

// PlayFly sets scale, isRandPos and typeKey on each new instance, so they are not listed.
const auto kFlyText = Describe<FlyText, Component>("FlyText")
                          .Field("label", &FlyText::label)
                          .Field("img", &FlyText::img)
                          .Field("mid", &FlyText::mid);

// This bar derives from Component rather than CreatureBar, so it lists a text of its own.
const auto kBossBar = Describe<BossBar, Component>("BossBar")
                          .Field("hpBar", &BossBar::hpBar)
                          .Field("Stain", &BossBar::Stain)
                          .Field("text", &BossBar::text)
                          .Field("ico", &BossBar::ico)
                          .Field("bar", &BossBar::bar)
                          .Field("barBg", &BossBar::barBg)
                          .Field("eliteIco", &BossBar::eliteIco)
                          .Field("eliteBar", &BossBar::eliteBar)
                          .Field("eliteBarBg", &BossBar::eliteBarBg)
                          .Field("normalIco", &BossBar::normalIco)
                          .Field("normalBar", &BossBar::normalBar)
                          .Field("normalBarBg", &BossBar::normalBarBg);

}  // namespace
}  // namespace moonleaf
