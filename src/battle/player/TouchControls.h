// The hero's on-screen controls. A hidden one is invisible and takes no new touches, but keeps its
// values.
#pragma once

#include <utility>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"

namespace moonleaf {

// A stick whose ring comes to the finger, and goes home when let go. The ring is anchored at the
// bottom left corner of the touch area.
class JoystickEx final : public Joystick {
 public:
  Ref<RectTransform> displayRect;  // the touch area, which the ring stays within
  Ref<CanvasGroup> cg;

  void HideSelf();
  void ShowSelf();

 private:
  void OnStart() override;
  void OnPointerDown(const PointerEvent& event) override;
  void Release() override;

  Vec2 initPos_;
};

class JumpButton final : public Component, public PressHandler {
 public:
  Ref<Image> nornal;  // shown while not pressed
  Ref<Image> press;
  Ref<CanvasGroup> cg;
  bool pressHeld = false;

  // Reports each press exactly once, however short it was.
  bool isPressDown() { return std::exchange(pressDown_, false); }
  void HideSelf();
  void ShowSelf();

 private:
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void SetHeld(bool held);

  bool pressDown_ = false;
};

}  // namespace moonleaf
