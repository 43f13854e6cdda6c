/*
 * Turns the position of one finger into a tilt and moves the handle to match. The first finger to
 * press is kept until it lifts or the stick is disabled, and events of other fingers are ignored
 * meanwhile.
 */
#include "engine/ui/Joystick.h"

namespace moonleaf {

bool Joystick::Grab(const PointerEvent& event) {
  if (!finger_) finger_ = event.finger;
  return finger_ == event.finger;
}

void Joystick::Release() {
  finger_.reset();
  Centre();
}

void Joystick::OnStart() { Centre(); }

void Joystick::OnPointerDown(const PointerEvent& event) {
  if (Grab(event)) OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
  if (finger_ != event.finger) return;
  const Vec2 offset = background->ScreenToLocal(event.position) - background->Box().Center();
  const Vec2 tilt{Ratio(offset.x, Radius().x), Ratio(offset.y, Radius().y)};
  // A tilt of (3, 4) has length 5 and becomes (0.6, 0.8); one inside the ring stays as it is.
  input_ = Length(tilt) > deadZone ? tilt / std::max(Length(tilt), 1.0f) : Vec2{};
  if (handle) handle->SetAnchoredPosition(input_ * Radius());
}

void Joystick::OnDisable() {
  if (finger_) Release();
}

void Joystick::OnPointerUp(const PointerEvent& event) {
  if (finger_ == event.finger) Release();
}

void Joystick::Centre() {
  input_ = {};
  if (handle) handle->SetAnchoredPosition({});
}

}  // namespace moonleaf
