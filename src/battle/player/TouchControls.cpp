/*
 * Shows and hides both controls through their CanvasGroup, moves the stick's ring to the finger
 * and home again, and switches the jump button between its two pictures.
 */
#include "battle/player/TouchControls.h"

#include "framework/util/ZSceneObjectExtensions.h"

namespace moonleaf {
namespace {

void SetShown(CanvasGroup& group, bool shown) {
  group.alpha = shown ? 1 : 0;
  group.interactable = shown;
  group.blocksRaycasts = shown;
}

}  // namespace

void JoystickEx::HideSelf() { SetShown(*cg, false); }
void JoystickEx::ShowSelf() { SetShown(*cg, true); }

void JoystickEx::OnStart() {
  initPos_ = background->AnchoredPosition();
  Joystick::OnStart();
}

void JoystickEx::OnPointerDown(const PointerEvent& event) {
  constexpr float kSamePlace = 1e-10f;  // squared distance
  if (!Grab(event)) return;
  const Vec2 finger = background->ScreenToAnchored(event.position);
  // The lower bound is applied last and so wins in a tight area. With a width of 400 and a radius
  // of 50, a finger at 20 puts the ring at 50, and one at 390 puts it at 350.
  const Vec2 ring = glm::max(glm::min(finger, displayRect->Size() - Radius()), Radius());
  background->SetAnchoredPosition(ring);
  if (LengthSquared(ring - finger) >= kSamePlace) OnDrag(event);
}

void JoystickEx::Release() {
  Joystick::Release();
  if (background) background->SetAnchoredPosition(initPos_);
}

void JumpButton::HideSelf() { SetShown(*cg, false); }
void JumpButton::ShowSelf() { SetShown(*cg, true); }

// The finger's release would no longer arrive.
void JumpButton::OnDisable() {
  // A press not yet asked for stays in pressDown_ and is still reported later.
  if (pressHeld) SetHeld(false);
}

void JumpButton::OnPointerDown(const PointerEvent&) {
  SetHeld(true);
  pressDown_ = true;
}

void JumpButton::OnPointerUp(const PointerEvent&) { SetHeld(false); }

void JumpButton::SetHeld(bool held) {
  pressHeld = held;
  SetActive(press, held);
  SetActive(nornal, !held);
}

}  // namespace moonleaf
