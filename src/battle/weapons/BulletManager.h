// Turns volleys into bullets: takes them from their pool, fans them out and lets them go together
// after the volley's delay. The battle scene has one.
#pragma once

#include <vector>

#include "battle/weapons/BulletData.h"
#include "engine/scene/Component.h"

namespace moonleaf {

class Bullet;

class BulletManager final : public Component {
 public:
  static inline Ref<BulletManager> Instance;

  void ShootConfig(BulletData bulletData);

 private:
  void OnCreate() override { Instance = this; }

  static Task Release(std::vector<Ref<Bullet>> bullets, BulletData volley);
};

}  // namespace moonleaf
