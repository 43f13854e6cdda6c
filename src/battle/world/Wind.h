// A whirlwind that a flyer hurls at the ground, along which it then runs to the side of the target.
// It hurts and knocks back the shooter's enemies. `bomb` runs at its end.
#pragma once

#include "battle/world/RollingHazard.h"

namespace moonleaf {

class Wind final : public RollingHazard {
 public:
  // From where the shooter is, at where it aims.
  void Launch(Bio& shooter);
  bool HeadsLeft() const { return begin.x > aim_.x; }

  void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
  void OnTriggerStay(Collider& other) override;

  Ref<SceneObject> land;  // its height at the launch is that of the ground
  int speed = 3;          // units a second
  Action onLand;          // runs once, at the latest at the end

 private:
  void OnStep() override;
  void End();

  Ref<Bio> fire;
  Vec2 begin;
  Vec2 aim_;
};

}  // namespace moonleaf
