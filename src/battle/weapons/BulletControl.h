// One pattern of a ranged weapon, on the weapon's object: how many bullets a volley has, how they
// fan out and how they fly. Angles are degrees and times seconds.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace moonleaf {

class BaseSceneObjectPool;
class RangedWeapon;

class BulletControl final : public Component {
 public:
  void Init(RangedWeapon& weapon);
  void Shoot();

  int count = 1;
  float lifeTime = 4;
  float speed = 10;  // pixels a second; 0 takes the row's, or else the creature's
  float acc = 0;     // pixels a second, per second
  float accTime = 0;
  float angle = 0;         // between neighbours
  float distance = 0;      // units between neighbours, across the direction
  float selfRotation = 0;  // the direction
  float addRotationMin = 0;
  float addRotationMax = 0;
  float centerDis = 0;         // units ahead of the origin
  Color bulletColor;           // of the sprite on the bullet's `child`
  Vec2 offset;                 // from the shoot point, for a creature that faces left
  float delayTime = 0;         // until the bullets appear
  float delayTimeAim = 0;      // until they start homing
  float circleAngleSpeed = 0;  // of their orbit round the shoot point, per physics step

 private:
  void Turn();
  float VolleyDirection(bool facesLeft) const;
  float VolleySpeed() const;
  Vec2 VolleyOrigin(bool facesLeft) const;

  Ref<BaseSceneObjectPool> pool;
  Ref<RangedWeapon> rangedWeapon;
};

}  // namespace moonleaf
