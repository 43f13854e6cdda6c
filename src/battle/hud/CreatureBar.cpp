/*
 * Places widgets over a creature's head, decides when they show, and spawns the floating texts.
 * The Play methods choose a template key and options, and PlayFly does the work, asking the
 * derived bar for the parent and the final place. The creature has to be set before Follow,
 * IsCreatureShown or the SetHp that looks up the maximum is called.
 */
#include "battle/hud/CreatureBar.h"

#include <map>
#include <memory>

#include "battle/creature/Bio.h"
#include "battle/creature/BioAnimation.h"
#include "battle/creature/SpineAnimation.h"
#include "battle/globals/Globals.h"
#include "battle/hud/FlyText.h"
#include "engine/core/Format.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/camera/CameraAdapter.h"
#include "framework/util/ZSceneObjectExtensions.h"

namespace moonleaf {
namespace {

constexpr float kNumberHeight = 22;  // pixels

// Every hit shows a text, so the templates of the kinds are kept at hand; the loads that brought
// them in still decide how long they live.
std::shared_ptr<Template> FlyTemplate(std::string_view typeKey) {
  // Allocated once and never destroyed, so no destructor runs at exit. The transparent comparator
  // lets a string_view be looked up without building a string.
  static auto& known = *new std::map<std::string, std::weak_ptr<Template>, std::less<>>;
  auto found = known.find(typeKey);
  if (found == known.end()) found = known.emplace(typeKey, std::weak_ptr<Template>()).first;
  if (auto pattern = found->second.lock()) return pattern;
  auto pattern = Globals::LoadSync<Template>(Format("gameother/widget/fly/{0}.prefab", typeKey));
  // An expired entry's slot is reused. An empty result is stored too, but lock then yields
  // nothing, so the next call loads again.
  found->second = pattern;
  return pattern;
}

}  // namespace

// A widget that lies in the world itself stays there, whatever kind of canvas the battle has.
void CreatureWidget::Follow() {
  const Canvas* canvas = Canvas::RootOf(Owner());
  // Without a camera adapter there is nothing to convert with, and the world position is used as
  // it is.
  const bool isOnScreen = canvas && canvas->Mode() != CanvasMode::World && Globals::cameraAdapter;
  const Vec2 place = bio->Overhead();
  Owner().SetPosition(isOnScreen ? Globals::cameraAdapter->WorldToScreenPoint(place) : place);
}

bool CreatureWidget::IsCreatureShown() const {
  return !bio->isDead && !bio->ani->isPlayJumpStartAni && bio->ani->spine->Owner().Active();
}

void CreatureWidget::WriteHealth(Ref<Text> text, float health) {
  if (!text) return;
  // Rounded up, so a creature with 0.2 health left shows 1 and not 0.
  text->SetText(ToText(CeilToInt(health)));
  SetHeight(text->Owner(), kNumberHeight);
}

void CreatureBar::SetHp(float curVal, bool noAni) {
  SetHp(curVal, Calc::GetFinalHpMax(bio.Get()), noAni);
}

void CreatureBar::PlaySubNormal(std::string_view text, float scale) {
  PlayFly("SubNormalVal", text, true, scale, "");
}

void CreatureBar::PlaySubCrit(std::string_view text) { PlayFly("SubCritVal", text, true, 1, ""); }
void CreatureBar::PlayMiss() { PlayFly("MissVal", "", true, 1, ""); }
void CreatureBar::PlayOneKill() { PlayFly("OneKill", "", true, 1, ""); }
void CreatureBar::PlayLevelUp() { PlayFly(FlyText::kLevelUp, "", false, 1, ""); }

void CreatureBar::PlayAdd(std::string_view text, std::string_view preText) {
  PlayFly("AddVal", text, true, 1, preText);
}

void CreatureBar::PlayFly(std::string_view typeKey, std::string_view text, bool isRandPos,
                          float scale, std::string_view key) {
  // Asked for first, so that no template is loaded when there is nowhere to put the text.
  SceneObject* parent = FlyParent();
  if (!parent) return;
  const auto pattern = FlyTemplate(typeKey);
  if (!pattern) return;
  FlyText& fly = pattern->Instantiate(parent).Require<FlyText>();
  fly.scale = scale;
  fly.isRandPos = isRandPos;
  fly.typeKey = typeKey;
  // The three fields are set before Show runs. PlaceFly comes last, so a position that a bar gives
  // there is the final one set here; the default leaves the object as it is.
  fly.Show(text, key);
  PlaceFly(fly.Owner());
}

}  // namespace moonleaf
