// A bullet's life: its start, its step and its end.
#include "battle/weapons/Bullet.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/creature/Bio.h"
#include "battle/globals/Globals.h"
#include "battle/hud/ParticleManager.h"
#include "battle/scene/Room.h"
#include "battle/scene/Ultimate.h"
#include "battle/weapons/PlayerBullet.h"
#include "battle/weapons/RangedWeapon.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/settings/Settings.h"
#include "framework/util/SceneObjectPool.h"

namespace moonleaf {

void Bullet::OnCreate() {
  rb = Owner().Require<RigidBody>();
  coll = Owner().Require<CircleCollider>();
  pb = Owner().Get<PlayerBullet>();
}

void Bullet::Run(const BulletData& record) {
  bd = record;
  // Must come before isWaitRec and againTime are set, since it replaces the whole of flight_.
  ResetData();
  if (bd.fire) {
    PlayShotSounds();
    Dress();
  }
  // Without a living firer and a weapon the bullet does not fly; OnStep hands it back on its next
  // call.
  flight_.isWaitRec = !bd.fire || bd.fire->isDead || !bd.rangedWeapon;
  if (flight_.isWaitRec) return;

  NoteNature();
  flight_.isRun = true;
  // Later bullets of a volley wait longer: 1 plus 0.2 for each index gives 1.6 at index 3.
  flight_.againTime = bd.rangedWeapon->againShootTime +
                      bd.rangedWeapon->againShootSingleTime * static_cast<float>(bd.index);
  StartSway();
  UpdateSpeed();
  Shooting();
}

void Bullet::ResetData() {
  // Fields not named here return to their defaults, so flight_ keeps nothing of a pooled bullet's
  // last flight.
  flight_ = {
      .oldPos = Owner().Position(), .curDelayTime = delayTime, .curDelayTimeAim = bd.delayTimeAim};
  if (Arcs()) rb->gravityScale = 0;
  if (line) line->points.clear();
}

void Bullet::PlayShotSounds() const {
  const bool isExtra = std::ranges::count(bd.fire->rangedWeaponEx, bd.rangedWeapon) > 0;
  // Only the first bullet of a volley, and not one from an extra weapon, plays the attack sound;
  // the player's sound below plays for each bullet.
  if (bd.index == 0 && !isExtra) Globals::RandomPlay(bd.config->AttackSound, false, false);
  if (bd.fire->bt == BioType::player) Globals::RandomPlay("shurikenAttack");
}

void Bullet::Dress() const {
  if (pb && bd.fire->bt == BioType::player) pb->InitType();
}

// Copies what the steps need from the firer and the weapon, so OnStep can read these traits
// without either. Run calls it only after checking that both exist.
void Bullet::NoteNature() {
  const RangedWeapon& weapon = *bd.rangedWeapon;
  nature_ = {
      .team = bd.fire->tt,
      .track = bd.config->TrackForce + bd.fire->attr->BulletTracking.Val(),
      .isNinjaShuriken = weapon.curWeaponType == WeaponType::bullet_ninja_shuriken,
      .isBombEx = weapon.isBombEx,
      .isLaser = weapon.isLaser,
      .isDomain = weapon.isDomain,
      .isGhost = weapon.isGhost,
      .isLetGo = weapon.againShootTime > 0,
  };
}

void Bullet::OnStep() {
  const GameScene* scene = Globals::gameScene.Get();
  if (!scene) return;
  // Set by Run or by Bomb; the bullet goes back one step later, before anything else can act on
  // it.
  if (flight_.isWaitRec) return Rec();
  if (!flight_.isRun) return;
  const Room& room = CurRoom();

  if (nature_.isLetGo && (flight_.againTime -= Time::kStep) < 0) AgainShoot();
  if (IsLost(room)) {
    rb->velocity = {};
    return Bomb(true, true);
  }
  KeepTarget(room);
  Home();
  // The ninja shuriken outlives a cleared room, but not an ultimate.
  if ((room.isPassClear && !nature_.isNinjaShuriken) || scene->ultimate.isUlting) {
    return Bomb(true, true);
  }
  if (nature_.isDomain) BombDomain();
  if (flight_.isPlayLaser) AdvanceLaser();
  ProbeWalls(room);
}

// It has left the room, though not by the top, from where it may fall back; or it is still inside
// its firer, who has died.
bool Bullet::IsLost(const Room& room) const {
  constexpr float kRoomMargin = 1.1f;
  const Vec2 position = Owner().Position();
  if (const Collider* box = room.box.Get()) {
    const Bounds inner = box->GetBounds();
    // Scaled about the centre: a room 20 wide is tested as 22, one unit more on each side.
    const Bounds outer = Bounds::Around(inner.Center(), inner.Size() * kRoomMargin);
    if (!outer.Contains(position) && position.y <= outer.max.y) return true;
  }
  const Bio* fire = bd.fire.Get();
  return fire && fire->isDead && fire->displayCollider && fire->displayCollider->Contains(position);
}

// isWaitRec decides whether this ends the bullet: with false it plays the impact and is not handed
// back.
void Bullet::Bomb(bool isWall, bool isWaitRec) {
  constexpr float kImpactAhead = 0.3f;
  flight_.isWaitRec = isWaitRec;
  Globals::RandomPlay(isWall ? bd.config->HitWallSound : bd.config->HitSound, false, false);
  if (nature_.isBombEx) BombEx();
  if (const auto& impact = isWall ? effByEnv : effByBio) {
    const Vec2 place = coll->GetBounds().Center() + Owner().Right() * kImpactAhead;
    Globals::gameScene->particleMgr->PlayImpact(impact, place);
  }
}

void Bullet::Rec() { bd.pool ? bd.pool->Remove(Owner()) : Owner().Destroy(); }

// The pool also takes bullets back by itself, when their lifetime is over.
void Bullet::OnDisable() {
  // Keeps a reused bullet idle until Run, and stops the sway from acting on it in the pool.
  flight_.isRun = flight_.isWaitRec = false;
  sway_.Kill();
}

}  // namespace moonleaf
