// Tweens of interface parts. Each belongs to the part that it changes.
#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Color.h"

namespace moonleaf {

// Declared by name only, as the functions take references; a caller that has to convert or use a
// part includes its own header.
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Slider;

// Each function launches its tween at once and returns the handle, so settings can be chained onto
// it in the same frame.
class UiTween {
 public:
  static Tween Fade(CanvasGroup& group, float alpha, float seconds);
  static Tween Fade(Graphic& graphic, float alpha, float seconds);
  static Tween Tint(Graphic& graphic, Color end, float seconds);
  static Tween Fill(Image& image, float amount, float seconds);
  static Tween Slide(Slider& slider, float value, float seconds);
  static Tween Scroll(ScrollRect& scroll, Vec2 normalizedPosition, float seconds);
  static Tween AnchoredMove(RectTransform& rect, Vec2 end, float seconds);
};

}  // namespace moonleaf
