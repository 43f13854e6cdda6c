/*
 * Takes a volley's bullets from the pool, fans them out and lets them go together after the delay.
 * ShootConfig places them while they are inactive, so their positions are fixed when the shot is
 * fired, not when they appear. Release then wakes each one before it runs it with the shared
 * record.
 */
#include "battle/weapons/BulletManager.h"

#include "battle/weapons/Bullet.h"
#include "battle/weapons/RangedWeapon.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/util/SceneObjectPool.h"

namespace moonleaf {
namespace {

Vec2 Jitter(const RangedWeapon& weapon) {
  if (weapon.leftAndRight == Vec2{} && weapon.upAndDown == Vec2{}) return {};
  const float x = Random::Game().Range(weapon.leftAndRight.x, weapon.leftAndRight.y);
  return {x, Random::Game().Range(weapon.upAndDown.x, weapon.upAndDown.y)};
}

// The fan is symmetrical, and the first bullet is on its counter-clockwise side.
void Place(SceneObject& bullet, const BulletData& volley, int index) {
  const float fromMiddle = static_cast<float>(volley.count - 1) / 2 - static_cast<float>(index);
  // A fork returns to the same pool at half size, so the scale is set anew.
  bullet.SetLocalScale({1, 1});
  // With 3 bullets, a direction of 90 and an angle of 10, they face 100, 90 and 80. The offsets
  // below follow this rotation.
  bullet.SetRotation(volley.direction + volley.angle * fromMiddle);
  bullet.Move(bullet.Up() * (volley.distance * fromMiddle) + Jitter(*volley.rangedWeapon) +
              bullet.Right() * volley.centerDis);
}

}  // namespace

void BulletManager::ShootConfig(BulletData bulletData) {
  std::vector<Ref<Bullet>> bullets;
  for (int i = 0; i < bulletData.count; ++i) {
    SceneObject* object = bulletData.pool->Get(bulletData.position, bulletData.lifeTime);
    if (!object) break;
    object->SetActive(false);
    Bullet& bullet = object->Require<Bullet>();
    if (auto* sprite = bullet.child->Get<SpriteRenderer>()) sprite->color = bulletData.color;
    Place(*object, bulletData, i);
    bullets.emplace_back(bullet);
  }
  bulletData.isFollow = true;
  if (!bullets.empty()) StartTask(Release(std::move(bullets), std::move(bulletData)));
}

// The parameters are taken by value, because the task outlives the call that starts it.
Task BulletManager::Release(std::vector<Ref<Bullet>> bullets, BulletData volley) {
  co_await Seconds(volley.delayTime);
  for (const Ref<Bullet>& bullet : bullets) {
    bullet->Owner().SetActive(true);
    bullet->Run(volley);
    // Raised after Run, so the bullets are numbered from 0.
    ++volley.index;
  }
}

}  // namespace moonleaf
