// Health on two sliders: one jumps to the value, and a stain behind it slides there.
#pragma once

#include "engine/animation/Tween.h"

namespace moonleaf {

class Slider;

class TrailingSlider {
 public:
  void Show(Slider& bar, Slider& stain, float value, float max);
  void Stop() const { slide_.Kill(); }

 private:
  Tween slide_;
};

}  // namespace moonleaf
