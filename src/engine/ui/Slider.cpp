/*
 * Keeps a value within its range and shows it through the anchors of the fill and the handle.
 * Dragging, code and changed limits all go through SetValue.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/SceneObject.h"

namespace moonleaf {

void Slider::SetValue(float value) {
  // Written so that a NaN ends up as the minimum.
  const float before = std::exchange(value_, value > min_ ? std::min(value, max_) : min_);
  if (!shown_) return;
  // Shown even if the value is unchanged, because a new limit alters its share.
  ShowValue();
  if (value_ != before) onValueChanged(value_);
}

void Slider::SetMinValue(float min) {
  min_ = min;
  SetValue(value_);
}

void Slider::SetMaxValue(float max) {
  max_ = max;
  SetValue(value_);
}

void Slider::OnCreate() {
  Control::OnCreate();
  shown_ = true;
  ShowValue();
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!handle || !IsUsable()) return;
  // The same rectangle in which the handle's anchors are shares. At 50 along a track of 200, a
  // range of 0 to 10 gives 2.5.
  const RectTransform& track = *handle->Owner().Parent()->GetAbove<RectTransform>();
  const float along = track.ScreenToLocal(event.position).x - track.Box().min.x;
  SetValue(Lerp(min_, max_, Ratio(along, track.Width())));
}

void Slider::ShowValue() const {
  const float share = NormalizedValue();
  if (handle) handle->SetAnchors({{share, 0.5f}, {share, 0.5f}});
  if (!fill) return;
  fill->SetAnchors({{0, 0}, {share, 1}});
  fill->Owner().SetActive(share > 0);
}

}  // namespace moonleaf
