/*
 * Ties properties of interface parts to Tween::To, which reads the start value when the tween
 * begins and writes a blend on each frame. The part itself is the target, so the tween ends with
 * it.
 */
#include "engine/animation/UiTween.h"

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace moonleaf {

// The alpha is a plain field, so two small functions stand in for a getter and setter. They may
// refer to the group because the timeline stops calling them once its target is gone.
Tween UiTween::Fade(CanvasGroup& group, float alpha, float seconds) {
  return Tween::To(
      group, [&group] { return group.alpha; }, [&group](float now) { group.alpha = now; }, alpha,
      seconds);
}

Tween UiTween::Fade(Graphic& graphic, float alpha, float seconds) {
  return Tween::To(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween UiTween::Tint(Graphic& graphic, Color end, float seconds) {
  return Tween::To(graphic, &Graphic::GetColor, &Graphic::SetColor, end, seconds);
}

Tween UiTween::Fill(Image& image, float amount, float seconds) {
  return Tween::To(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween UiTween::Slide(Slider& slider, float value, float seconds) {
  // Every frame goes through SetValue, just like a direct change of the slider.
  return Tween::To(slider, &Slider::GetValue, &Slider::SetValue, value, seconds);
}

Tween UiTween::Scroll(ScrollRect& scroll, Vec2 normalizedPosition, float seconds) {
  return Tween::To(scroll, &ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition,
                   normalizedPosition, seconds);
}

Tween UiTween::AnchoredMove(RectTransform& rect, Vec2 end, float seconds) {
  return Tween::To(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end,
                   seconds);
}

}  // namespace moonleaf
