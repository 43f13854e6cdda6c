// The summed health of the room's monsters, summoned ones aside.
#pragma once

#include <memory>
#include <vector>

#include "battle/hud/TrailingSlider.h"
#include "engine/scene/Component.h"

namespace moonleaf {

class Image;
class Monster;
class Slider;
class Sprite;
class Text;

class BossBar final : public Component {
 public:
  void UpdateInfo();
  void SetHp(float curVal, float maxValue);

  Ref<Slider> hpBar;
  Ref<Slider> Stain;
  Ref<Text> text;
  // These three show the elite set of sprites if there is an elite in the room.
  Ref<Image> ico;
  Ref<Image> bar;
  Ref<Image> barBg;
  std::shared_ptr<Sprite> eliteIco;
  std::shared_ptr<Sprite> eliteBar;
  std::shared_ptr<Sprite> eliteBarBg;
  std::shared_ptr<Sprite> normalIco;
  std::shared_ptr<Sprite> normalBar;
  std::shared_ptr<Sprite> normalBarBg;

 private:
  void OnUpdate() override;
  void ShowCleared();
  float MaximumOf(const Ref<Monster>& monster);

  struct Maximum {
    ObjectId id;
    float value;
  };

  TrailingSlider sliders_;
  std::vector<Maximum> maxima_;  // of the room's monsters, once seen
};

}  // namespace moonleaf
