// An on-screen stick: a ring, and a handle that follows one finger within it.
#pragma once

#include <optional>

#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace moonleaf {

class Joystick : public Component, public PressHandler, public DragHandler {
 public:
  Ref<RectTransform> background;  // the ring, with its pivot in the middle
  Ref<RectTransform> handle;      // centred in the ring
  float deadZone = 0;             // a tilt up to this counts as none

  // From -1 to 1, right and up being positive.
  float Horizontal() const { return input_.x; }
  float Vertical() const { return input_.y; }

 protected:
  Vec2 Radius() const { return background->Size() * 0.5f; }
  // Follows the event's finger from now on. False while another finger holds the stick.
  bool Grab(const PointerEvent& event);
  // Lets go of the finger and centres the stick. An override calls this too.
  virtual void Release();

  void OnStart() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void OnDisable() override;
  void OnPointerUp(const PointerEvent& event) override;
  bool UsesDragThreshold() const override { return false; }

  void Centre();

  Vec2 input_;
  std::optional<int> finger_;
};

}  // namespace moonleaf
