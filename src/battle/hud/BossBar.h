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

  struct Seen {
    ObjectId id;
    float maximum = 0;
    bool isElite = false;
  };
  Seen Remember(const Ref<Monster>& monster);

  TrailingSlider sliders_;
  std::vector<Seen> seen_;  // the room's monsters as last seen
};

}  // namespace moonleaf
