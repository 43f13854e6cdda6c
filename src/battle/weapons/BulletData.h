// The record of a volley, of which each bullet gets its own copy. Lengths are units, angles degrees
// and times seconds.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace moonleaf {

class BaseSceneObjectPool;
class Bio;
class RangedWeapon;
struct BulletSetting;

struct BulletData {
  // The copy starts with an empty `hitList`.
  BulletData Clone() const {
    BulletData copy = *this;
    copy.hitList.clear();
    return copy;
  }

  const BulletSetting* config = nullptr;
  Ref<BaseSceneObjectPool> pool;
  Ref<RangedWeapon> rangedWeapon;
  Ref<Bio> fire;
  Ref<Bio> target;

  // The pattern, as in BulletControl.
  Vec2 position;
  float direction = 0;
  int count = 1;
  float lifeTime = 4;
  float speed = 10;
  float acc = 0;
  float accTime = 0;
  float angle = 0;
  float distance = 0;
  float centerDis = 0;
  Color color;
  float delayTime = 0;
  float delayTimeAim = 0;
  float circleAngleSpeed = 0;

  // One bullet's own.
  int index = 0;  // its place in the volley
  bool isFollow = false;
  int pongWallNum = 0;            // wall bounces left
  int pongBioNum = 0;             // bounces from creature to creature left
  int bombNum = 0;                // creatures still to pass through
  std::vector<Ref<Bio>> hitList;  // those it no longer chooses as its target
};

}  // namespace moonleaf
