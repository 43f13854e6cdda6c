/*
 * Turns contacts with trigger areas into calls on the Fsm2d of the collider's owner; an owner
 * without one can tint the sprite but is otherwise passed over. Start areas put creatures into
 * free movement, wind areas hold them as on a ladder, and restricted areas switch the box that a
 * wind area has handed over. Enter and stay both act, so a creature that could not be caught at
 * first is caught later.
 */
#include "battle/movement/MovementAreas.h"

#include "battle/movement/Fsm2d.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/log/Log.h"

namespace moonleaf {
namespace {

constexpr float kStragglerDelay = 0.3f;

Fsm2d* CreatureOf(Collider& collider) { return collider.Owner().Get<Fsm2d>(); }

// Such a creature is not caught by a start area, and a wind area lets go of it until the move is
// over.
bool ResistsWind(const Fsm2d& fsm) {
  return fsm.IsJumping() || fsm.IsWallSliding() || fsm.IsWallSticking();
}

}  // namespace

void SpriteDebug::OnStart() {
  _sprite = Owner().Get<SpriteRenderer>();
  if (!_sprite) return;
  // Kept before any tint, so that leaving can restore it. The sprite is only disabled below, as
  // WindArea::Hold still asks it for bounds.
  _originalColor = _sprite->color;
  if (!debug) _sprite->SetEnabled(false);
}

void SpriteDebug::OnTriggerEnter(Collider&) { Tint(triggerColor); }

void SpriteDebug::OnTriggerExit(Collider&) { Tint(_originalColor); }

void SpriteDebug::Tint(Color color) {
  if (debug && _sprite) _sprite->color = color;
}

void WindStartArea::OnTriggerEnter(Collider& other) {
  SpriteDebug::OnTriggerEnter(other);
  OnTriggerStay(other);
}

void WindStartArea::OnTriggerStay(Collider& other) {
  Fsm2d* fsm = CreatureOf(other);
  if (fsm && !ResistsWind(*fsm)) fsm->FreedomStateEnter();
}

void WindStartArea::OnTriggerExit(Collider& other) {
  SpriteDebug::OnTriggerExit(other);
  if (Fsm2d* fsm = CreatureOf(other)) fsm->FreedomAreaExit();
}

void WindArea::OnTriggerEnter(Collider& other) {
  SpriteDebug::OnTriggerEnter(other);
  Fsm2d* fsm = CreatureOf(other);
  if (!fsm) return;
  // One that arrives in the air is left to OnTriggerStay, which also looks at falling and wall
  // moves.
  if (!fsm->IsInAir()) Hold(*fsm);
  if (enableRestrictedArea && restrictedArea) {
    fsm->SetRestrictedArea(restrictedArea->GetBounds(), disableRestrictedTop);
  } else {
    // Drops a box that an earlier area may have left.
    fsm->ClearRestrictedArea();
  }
  isEnter = true;
}

void WindArea::OnTriggerStay(Collider& other) {
  Fsm2d* fsm = CreatureOf(other);
  if (!fsm) return;
  if (fsm->isFallingAll() || ResistsWind(*fsm)) {
    Release(*fsm);
  } else {
    Hold(*fsm);
  }
  isEnter = true;
}

void WindArea::OnTriggerExit(Collider& other) {
  SpriteDebug::OnTriggerExit(other);
  Fsm2d* fsm = CreatureOf(other);
  if (!fsm) return;
  Release(*fsm);
  // Cleared before the task starts; a contact during its wait sets it again and so calls the late
  // release off.
  isEnter = false;
  StartTask(ReleaseStraggler(fsm));
}

// An area without a sprite goes by its collider.
void WindArea::Hold(Fsm2d& fsm) const {
  const Bounds area = _sprite ? _sprite->GetBounds() : Owner().Require<Collider>().GetBounds();
  fsm.LadderAreaEnter(area, topHeight, bottomHeight);
}

void WindArea::Release(Fsm2d& fsm) const {
  fsm.FreedomAreaExit();
  if (!enableRestrictedArea) return;
  fsm.DisableRestrictedArea();
  fsm.ClearRestrictedArea();
}

// A start area may have caught the creature again on its way out.
Task WindArea::ReleaseStraggler(Ref<Fsm2d> fsm) {
  co_await Seconds(kStragglerDelay);
  // After the wait the creature may be gone, back inside, or already out of free movement; in
  // these cases nothing is left to release.
  if (!fsm || isEnter || !fsm->IsUserHandled()) co_return;
  Release(*fsm);
  Log::Warning("-----------------");
}

void RestrictedArea::OnTriggerEnter(Collider& other) {
  SpriteDebug::OnTriggerEnter(other);
  Apply(other, RestrictedAreaOnEnter, exitFreeModeOnEnter);
}

void RestrictedArea::OnTriggerStay(Collider& other) {
  // Tinted on every stay because one creature leaving restores the colour while another may still
  // be inside.
  Tint(triggerColor);
  Apply(other, RestrictedAreaOnStay, false);
}

void RestrictedArea::OnTriggerExit(Collider& other) {
  SpriteDebug::OnTriggerExit(other);
  Apply(other, RestrictedAreaOnExit, exitFreeModeOnExit);
}

void RestrictedArea::Apply(Collider& other, TriggerAction action, bool exitFreeMode) {
  using enum TriggerAction;
  Fsm2d* fsm = CreatureOf(other);
  if (!fsm) return;
  // Read once before the box is switched, so the conditional actions and the exit at the end judge
  // by the same state.
  const bool isFree = fsm->IsUserHandled();
  if (action == EnableRestrictedArea || (action == EnableRestrictedAreaIfFreemode && isFree)) {
    fsm->EnableRestrictedArea();
  }
  if (action == DisableRestrictedArea || (action == DisableRestrictedAreaIfFreemode && isFree)) {
    fsm->DisableRestrictedArea();
  }
  if (exitFreeMode && isFree) fsm->FreedomStateExit();
}

}  // namespace moonleaf
