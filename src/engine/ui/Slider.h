// A value within a range, shown from left to right. Without a handle it is a bar that only code
// moves; with one the player drags it.
#pragma once

#include "engine/ui/Button.h"

namespace moonleaf {

class Slider : public Control, public PressHandler, public DragHandler {
 public:
  // Its anchors span the value's share of its parent, and it hides at the minimum.
  Ref<RectTransform> fill;
  // It is anchored at that share of its parent.
  Ref<RectTransform> handle;
  Event<float> onValueChanged;  // also for changes made by code

  float GetValue() const { return value_; }
  void SetValue(float value);  // clamped
  float MinValue() const { return min_; }
  void SetMinValue(float min);
  float MaxValue() const { return max_; }
  void SetMaxValue(float max);
  float NormalizedValue() const { return Ratio(value_ - min_, max_ - min_); }

 private:
  void OnCreate() override;
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnPointerUp(const PointerEvent&) override {}
  void OnDrag(const PointerEvent& event) override;
  bool UsesDragThreshold() const override { return false; }
  void ShowValue() const;

  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
  bool shown_ = false;  // created: until then the fields are still being filled in
};

}  // namespace moonleaf
