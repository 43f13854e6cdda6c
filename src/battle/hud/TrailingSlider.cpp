/*
 * Sets the bar at once and starts a half-second slide of the stain towards the same value.
 */
#include "battle/hud/TrailingSlider.h"

#include "engine/animation/UiTween.h"
#include "engine/ui/Slider.h"

namespace moonleaf {
namespace {

constexpr float kSlideTime = 0.5f;  // seconds

}  // namespace

void TrailingSlider::Show(Slider& bar, Slider& stain, float value, float max) {
  bar.SetMaxValue(max);
  bar.SetValue(value);
  stain.SetMaxValue(max);
  // Ends the previous slide, which would otherwise pull the stain towards an older value.
  Stop();
  slide_ = UiTween::Slide(stain, value, kSlideTime);
}

}  // namespace moonleaf
