/*
 * Ties text names to member pointers of Room, Loot, Hud and BioWave, so that their fields can be
 * reached by name. Each description is a constant at namespace scope, so it is built during static
 * initialisation, before any of these objects needs to exist. The compiler checks the member
 * pointer but not the text beside it, so renaming a member breaks the build here, while a mistyped
 * text does not.
 */
#include "battle/creature/Bio.h"
#include "battle/hud/BossBar.h"
#include "battle/hud/CountingNumber.h"
#include "battle/hud/MaskSwotch.h"
#include "battle/player/TouchControls.h"
#include "battle/scene/BioWave.h"
#include "battle/scene/Hud.h"
#include "battle/scene/Loot.h"
#include "battle/scene/Room.h"
#include "engine/core/Describe.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/FollowCamera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"

namespace moonleaf {
namespace {

// These are the members that Room.h lists as set in the scene. Those that describe the room being
// played, such as curPlayer, map and curMonsterList, have no entry.
const auto kRoom = Describe<Room>("Room")
                       .Field("sel", &Room::sel)
                       .Field("bioLayer", &Room::bioLayer)
                       .Field("testBio", &Room::testBio)
                       .Field("cvc", &Room::cvc)
                       .Field("scanner", &Room::scanner)
                       .Field("mapParent", &Room::mapParent);

const auto kLoot = Describe<Loot>("Loot")
                       .Field("coin", &Loot::coin)
                       .Field("prop", &Loot::prop)
                       .Field("love", &Loot::love)
                       .Field("score", &Loot::score)
                       .Field("coinParent", &Loot::coinParent)
                       .Field("equipParent", &Loot::equipParent);

const auto kHud = Describe<Hud>("Hud")
                      .Field("joy", &Hud::joy)
                      .Field("jumpButton", &Hud::jumpButton)
                      .Field("PauseBtn", &Hud::PauseBtn)
                      .Field("leftBar", &Hud::leftBar)
                      .Field("RightBar", &Hud::RightBar)
                      .Field("cnCoinText", &Hud::cnCoinText)
                      .Field("ChapterAndPassBar", &Hud::ChapterAndPassBar)
                      .Field("chapterText", &Hud::chapterText)
                      .Field("passText", &Hud::passText)
                      .Field("bossBar", &Hud::bossBar)
                      .Field("BossUI", &Hud::BossUI)
                      .Field("gogogo", &Hud::gogogo)
                      .Field("maskSwitch", &Hud::maskSwitch);

const auto kWaves = Describe<BioWave, Component>("BioWave").Field("wave", &BioWave::wave);

}  // namespace
}  // namespace moonleaf
