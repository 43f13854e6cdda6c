// How a bullet moves, and what it does at walls.
#include "battle/creature/Bio.h"
#include "battle/globals/Globals.h"
#include "battle/scene/Room.h"
#include "battle/weapons/Bullet.h"
#include "battle/weapons/RangedWeapon.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "framework/settings/Settings.h"

namespace moonleaf {

// Sets the velocity from the heading.
void Bullet::Shooting() {
  if (nature_.isLaser) flight_.isPlayLaser = true;
  if (nature_.isLaser || nature_.isDomain) return;

  Vec2& velocity = rb->velocity;
  const Vec2 ahead = Owner().Right() * flight_.curSpeed;
  velocity = {ahead.x, Arcs() && TickGravity() ? velocity.y : ahead.y};
  if (bd.circleAngleSpeed != 0) Orbit();
  if (SceneObject* picture = child.Get()) picture->SetLocalScale({1, Sign(velocity.x)});
}

// A bullet that waits in its orbit to be let go has no speed of its own.
void Bullet::UpdateSpeed() {
  const bool isHeld = nature_.isLetGo && bd.circleAngleSpeed > 0;
  if (isHeld) flight_.shootTime = 0;
  flight_.curSpeed = isHeld ? 0 : bd.speed + bd.acc * flight_.shootTime;
}

// Gives whether the fall has begun.
bool Bullet::TickGravity() {
  flight_.curGravityStartDelayTime += Time::kStep;
  if (flight_.curGravityStartDelayTime <= gravityStartDelayTime) return false;
  if (gravityBetweenTime > 0) {
    flight_.curGravityScale +=
        Time::kStep * (gravityScaleEnd - gravityScaleStart) / gravityBetweenTime;
  } else {
    flight_.curGravityScale = gravityScaleEnd;
  }
  rb->gravityScale = flight_.curGravityScale;
  return true;
}

void Bullet::Orbit() {
  const Vec2 position = Owner().Position();
  if (child && isUseChild) child->SetRotation(AngleOf(flight_.oldPos - position) + 180);
  flight_.oldPos = position;
  if (!bd.fire) return;
  const Vec2 center = bd.fire->ShootPoint->Position();
  if (nature_.isLetGo) Owner().SetPosition(center + Owner().Right() * bd.centerDis);
  Owner().RotateAround(center, bd.circleAngleSpeed);
}

void Bullet::AgainShoot() {
  if (flight_.curDelayTime > 0 && bd.target) {
    flight_.curDelayTime -= Time::kStep;
    Face(bd.target->GetPos());
  }
  if (std::exchange(bd.circleAngleSpeed, 0) == 0) return;
  if (child && isUseChild) child->SetLocalRotation(0);
  UpdateSpeed();
  Shooting();
}

void Bullet::StartSway() {
  if (leftAndRightMin == 0 || leftAndRightMax == 0) return;
  const float x = Owner().LocalPosition().x;
  PingPong(x, x + Random::Game().Range(leftAndRightMin, leftAndRightMax));
}

void Bullet::PingPong(float from, float to) {
  const float seconds = Random::Game().Range(leftAndRightTimeMin, leftAndRightTimeMax);
  sway_ = Tween::LocalMoveX(Owner(), to, seconds).OnComplete([=, this] { PingPong(to, from); });
}

void Bullet::Face(Vec2 point) const { Owner().SetRotation(AngleOf(point - Owner().Position())); }

void Bullet::ProbeWalls(const Room& room) {
  constexpr float kLookAhead = 0.1f;
  if (nature_.isDomain || nature_.isLaser || nature_.isGhost) return;
  const CircleCollider& circle = *coll;
  const Sweep ahead{circle.GetBounds().Center(), Owner().Right(), kLookAhead, {}, circle.Radius()};
  // After a bounce it may need a few steps to get clear of that wall.
  const auto stops = [this](const Collider& wall, const Impact& impact) {
    return !wall.oneWay && !(flight_.isPonged && Dot(impact.normal, rb->velocity) > 0);
  };
  if (const RaycastHit hit = Physics::Cast(ahead, room.sel, stops)) TriggerSel(hit.normal);
}

void Bullet::TriggerSel(Vec2 normal) {
  if (bd.pongWallNum >= 1) {
    Pong(normal);
    --bd.pongWallNum;
    flight_.isPonged = true;
    return;
  }
  rb->velocity = {};
  RangedWeapon* subWeapon = bd.rangedWeapon ? bd.rangedWeapon->WallWeapon(normal) : nullptr;
  if (subWeapon && bd.target && bd.fire) {
    subWeapon->tr = Owner();
    subWeapon->Shoot(bd.target.Get(), bd.fire->endAimPos);
  }
  Bomb(true, true);
}

// It bounces off the wall straight ahead, as an aiming line does. Where there is none, or its
// centre is already inside, the face that it has touched serves.
void Bullet::Pong(Vec2 touchedNormal) {
  constexpr float kReach = 30;
  const Vec2 heading = Owner().Right();
  const RaycastHit wall =
      Physics::CastThroughPlatforms(Sweep::Ray(Owner().Position(), heading, kReach), CurRoom().sel);
  const bool isAhead = wall && wall.distance > 0;
  if (isAhead && bd.config->Iflong == 1) Owner().SetPosition(wall.point);
  Owner().SetRotation(AngleOf(Reflect(heading, isAhead ? wall.normal : touchedNormal)));
  rb->velocity = Owner().Right() * flight_.curSpeed;
}

}  // namespace moonleaf
