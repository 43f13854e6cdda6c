// A creature's health bar made of interface parts, for use on a canvas.
#pragma once

#include "battle/hud/CreatureBar.h"
#include "battle/hud/TrailingSlider.h"

namespace moonleaf {

class Slider;

class FollowBar final : public CreatureBar {
 public:
  void init(Bio& creature);
  using CreatureBar::SetHp;
  // The stain always slides.
  void SetHp(float curVal, float maxValue, bool noAni) override;

  Ref<Slider> hpBar;
  Ref<Slider> Stain;

 private:
  void OnUpdate() override;
  SceneObject* FlyParent() override { return &Owner(); }

  TrailingSlider sliders_;
};

}  // namespace moonleaf
