// Something that a monster leaves behind. Once it may, it flies to its goal, runs its action there
// and destroys itself. Its object has a rigid body and a circle collider.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace moonleaf {

class CircleCollider;
class RigidBody;

class PickUp : public Component {
 public:
  // Shows it within a few pixels of `origin`, and throws it upward, leaning by at most `lean`
  // sideways for each unit up.
  void Throw(Vec2 origin, float lean, float speed);
  void Aim(Vec2 targetPos);
  // Runs the action, once.
  virtual void Bomb();

  Action bomb;
  float flySpeed = 10;  // units a second

 protected:
  static bool IsHero(const Collider& other);

  RigidBody& rb() const;
  CircleCollider& c2d() const;
  // For one physics step. Within `reach` of the goal it counts as touching.
  void FlyTo(Vec2 goal, float reach);
  void Vanish();

  bool isTouchPlayer = false;
};

}  // namespace moonleaf
