// What holds a creature still: a freeze, and a web that it is caught in.
#include "battle/creature/Bio.h"
#include "battle/creature/BioAnimation.h"
#include "battle/creature/SpineAnimation.h"
#include "battle/movement/Fsm2d.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/util/ZSceneObjectExtensions.h"

namespace moonleaf {

// A freeze stops the skeleton at once, but the movement of an airborne creature can be left
// running until it lands, with landingFreeze_ holding the pending connection. A web is a timed
// freeze on top of this: TryStuck starts it, and CheckStuck has to run in each frame to count it
// down and lift it.
void Bio::SetFreeze(bool freeze, bool isAutoLand) {
  isFreeze = freeze;
  // Cancels a landing freeze still pending; otherwise a creature thawed in mid-air would freeze on
  // touching the ground.
  fsm->onGround.Disconnect(std::exchange(landingFreeze_, 0));
  if (freeze && isAutoLand && fsm->IsInAir()) {
    landingFreeze_ = fsm->onGround.Connect(*this, [this] { DelayFrozen(); });
  } else {
    fsm->SetFrozen(freeze);
  }
  ani->spine->bone->timeScale = freeze ? 0 : 1;
}

void Bio::DelayFrozen() {
  fsm->onGround.Disconnect(std::exchange(landingFreeze_, 0));
  fsm->SetFrozen(true);
}

void Bio::TryStuck(float seconds, float cooldown) {
  // The cooldown runs from the catch, not the release: with 2 seconds stuck and a cooldown of 5, a
  // new web can hold it 3 seconds after it gets free.
  if (stuck_.curStucktimeCd > 0) return;
  stuck_ = {.isStuck = true, .curStucktime = seconds, .curStucktimeCd = cooldown};
  SetFreeze(true, true);
  ShowDebuffNode(DebuffType::SpiderWeb, true);
}

void Bio::CheckStuck() {
  stuck_.curStucktimeCd = std::max(0.0f, stuck_.curStucktimeCd - Time::Delta());
  stuck_.curStucktime = std::max(0.0f, stuck_.curStucktime - Time::Delta());
  if (!stuck_.isStuck || stuck_.curStucktime > 0) return;
  stuck_.isStuck = false;
  ShowDebuffNode(DebuffType::SpiderWeb, false);
  SetFreeze(false, false);
}

// Only the times are cleared. A web still showing is hidden, and the creature thawed, by the next
// CheckStuck.
void Bio::CloseAllDebuffNode() { stuck_.curStucktime = stuck_.curStucktimeCd = 0; }

void Bio::ShowDebuffNode(DebuffType buff, bool isShow) const {
  if (buff == DebuffType::SpiderWeb) SetActiveX(Owner().Find("SpiderWeb"), isShow);
}

}  // namespace moonleaf
