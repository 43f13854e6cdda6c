// A great snowball that lies still until the hero comes near. Then it rolls away from him, bounces
// off walls and hurts the monsters in its way with his attack.
#pragma once

#include "battle/world/RollingHazard.h"

namespace moonleaf {

class RigidBody;

class SnowBall final : public RollingHazard {
 public:
  // Runs `bomb`, once.
  void Bomb();

  void OnTriggerEnter(Collider& other) override;

  Ref<RigidBody> rb;  // kinematic until it rolls
  Ref<SceneObject> display;
  float rollSpeed = 10;  // units a second
  float hurtParm = 1;    // times the hero's attack
  bool isBomb = false;

 private:
  void OnStep() override;

  bool IsInReach(const Bio& hero) const;
  void StartRolling(const Bio& hero);
  void Roll();
  void Hurt(Bio& hero, Bio& victim) const;

  bool isTouchPlayer = false;
  bool isTouchPlayerEd = false;  // it rolls
};

}  // namespace moonleaf
