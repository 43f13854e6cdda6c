// The health bar that a creature carries in the world. A stain trails behind each loss.
#pragma once

#include <memory>
#include <string>

#include "battle/hud/CreatureBar.h"

namespace moonleaf {

class Sprite;
class SpriteRenderer;
class WorldText;

class BioBar final : public CreatureBar {
 public:
  void init(Bio& creature);
  using CreatureBar::SetHp;
  void SetHp(float curVal, float maxValue, bool noAni) override;

  void SwitchDebug(bool isShow);
  void SetDebug(std::string info);

  // Sliced sprites. The last two have their pivots on the left; the stain is optional.
  Ref<SpriteRenderer> bg;
  Ref<SpriteRenderer> hp;
  Ref<SpriteRenderer> stain;
  std::shared_ptr<Sprite> elitehp;
  Ref<SceneObject> eliteico;
  Ref<SceneObject> debug;
  Ref<WorldText> textdebug;
  float aniTime = 0.5f;  // seconds for the stain to catch up

 private:
  void OnUpdate() override;
  SceneObject* FlyParent() override;
  void PlaceFly(SceneObject& fly) override;
  void ShrinkStain();

  float originHPWidth = 0;
  float originStainWidth = 0;
  float curAniTime = 0;
  float rate = 0;
  float partLen = 0;  // of the stain beyond the health, when it began to shrink
};

}  // namespace moonleaf
