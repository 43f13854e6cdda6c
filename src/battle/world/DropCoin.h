// Coins and items. They fall to the ground, and fly to the hero once the battle controller allows
// it. Collecting one credits nothing: the kill has done that.
#pragma once

#include "battle/world/PickUp.h"

namespace moonleaf {

class SpriteRenderer;
class WorldText;

class DropCoin : public PickUp {
 public:
  // Shows it near `origin`, and throws it up a little.
  void Toss(Vec2 origin);
  void Bomb() override;

  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;

  bool isLand = false;
  bool isCanBomb = false;  // it may be collected
  bool isBomb = false;     // it has been
  bool isEquip = false;

 private:
  void OnStep() override;
  void Collect();

  float curLandedToFlyTime = 0;
};

class DropProp final : public DropCoin {
 public:
  // An unknown item leaves it blank.
  void Init(int configID, int num);

  Ref<SpriteRenderer> board;  // the glow of a piece of equipment
  Ref<SpriteRenderer> ico;
  Ref<WorldText> text;

 private:
  void ShowGlow(int equipmentId);
};

}  // namespace moonleaf
