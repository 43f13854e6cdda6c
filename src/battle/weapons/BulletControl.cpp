/*
 * Turns the pattern set on a weapon into the record of a volley and hands it to the BulletManager.
 * Init has to come first: it finds the pool for the weapon's kind, and without one Shoot does
 * nothing. Each Shoot first advances the rotation, and then works out origin, direction and speed
 * from the weapon and its firer. Speeds are kept in pixels up to that point and divided into units
 * as the record is filled.
 */
#include "battle/weapons/BulletControl.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/creature/Bio.h"
#include "battle/globals/Globals.h"
#include "battle/movement/Fsm2d.h"
#include "battle/scene/GameScene.h"
#include "battle/weapons/BulletManager.h"
#include "battle/weapons/RangedWeapon.h"
#include "engine/core/Convert.h"
#include "engine/core/Format.h"
#include "engine/scene/Template.h"
#include "framework/camera/CameraAdapter.h"
#include "framework/settings/Settings.h"
#include "framework/util/SceneObjectPoolManager.h"

namespace moonleaf {

void BulletControl::Init(RangedWeapon& weapon) {
  rangedWeapon = weapon;
  if (!Globals::gameScene) return;
  const std::string kind(EnumName(weapon.curWeaponType));
  pool = Globals::gameScene->poolMgr->CreatSceneObjectPool(Format("{0}_Pool", kind));
  const auto bullet = Globals::LoadSync<Template>(Format("gameother/bullet/{0}.prefab", kind));
  if (bullet) bullet->Root().SetName(kind);
  pool->SetTemplate(bullet);
}

void BulletControl::Shoot() {
  if (!pool || !rangedWeapon->config) return;
  Turn();
  const Bio& fire = *rangedWeapon->fire;
  // A flipped weapon reverses the side: if both flags are set, the volley counts as facing right.
  const bool facesLeft = fire.fsm->facingLeft != rangedWeapon->isFilpX;
  // Wall bounces add the row's number to the firer's attribute, while creature bounces and pierces
  // come from the attribute alone.
  BulletManager::Instance->ShootConfig({
      .config = rangedWeapon->config,
      .pool = pool,
      .rangedWeapon = rangedWeapon,
      .fire = rangedWeapon->fire,
      .target = fire.target,
      .position = VolleyOrigin(facesLeft),
      .direction = VolleyDirection(facesLeft),
      .count = count,
      .lifeTime = lifeTime,
      .speed = VolleySpeed() / CameraAdapter::pixelsToUnits,
      .acc = acc / CameraAdapter::pixelsToUnits,
      .accTime = accTime,
      .angle = angle,
      .distance = distance,
      .centerDis = centerDis,
      .color = bulletColor,
      .delayTime = delayTime,
      .delayTimeAim = delayTimeAim,
      .circleAngleSpeed = circleAngleSpeed,
      .pongWallNum = rangedWeapon->config->Rebounds + ToInt(fire.attr->Rebound.Val()),
      .pongBioNum = ToInt(fire.attr->Bounces.Val()),
      .bombNum = ToInt(fire.attr->ArmorPiercing.Val()),
  });
}

void BulletControl::Turn() {
  selfRotation += Random::Game().Range(addRotationMin, addRotationMax);
  // Takes off one full turn and keeps the sign: 370 becomes 10, and -370 becomes -10.
  if (std::abs(selfRotation) >= 360) selfRotation -= Sign(selfRotation) * 360;
}

float BulletControl::VolleyDirection(bool facesLeft) const {
  if (facesLeft || !rangedWeapon->isFollowFace) return selfRotation;
  // Mirrors left and right: 30 becomes 150, and 200 becomes 340. The 540 is 180 plus a full turn,
  // which keeps angles between 180 and 360 from going negative.
  return (selfRotation >= 0 && selfRotation <= 180 ? 180 : 540) - selfRotation;
}

// In pixels a second.
float BulletControl::VolleySpeed() const {
  const Bio& fire = *rangedWeapon->fire;
  const Bio* target = rangedWeapon->target.Get();
  const float base = speed != 0 ? speed : rangedWeapon->config->BulletSpeed;
  if (base == 0) return Calc::GetFinalBulletInitialSpeed(fire, target);
  const float targetBonus = target ? target->attr->EnemyBulletSpeed.Val() : 0;
  // Bonuses are fractions and add up before they multiply: 200 with 0.25 and 0.5 gives 350.
  return base * (1 + fire.attr->BulletSpeed.Val() + targetBonus);
}

Vec2 BulletControl::VolleyOrigin(bool facesLeft) const {
  // `tr` takes precedence over the shoot point. A bullet that sets off a wall weapon puts itself
  // there, so that volley starts where the bullet is.
  const SceneObject& origin =
      *(rangedWeapon->tr ? rangedWeapon->tr : rangedWeapon->fire->ShootPoint);
  return origin.Position() + Vec2{facesLeft ? offset.x : -offset.x, offset.y};
}

}  // namespace moonleaf
