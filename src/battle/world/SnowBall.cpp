/*
 * Waits for the hero, then rolls until its wall hits are used up. `OnStep` starts the roll once
 * and from then on moves the ball, while the trigger callback notes his touch and deals damage to
 * his opponents.
 */
#include "battle/world/SnowBall.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/creature/Player.h"
#include "battle/globals/BattleLayers.h"
#include "battle/scene/Room.h"
#include "battle/weapons/Hits.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {

void SnowBall::Bomb() {
  Invoke(std::exchange(bomb, {}));
  isBomb = true;
}

void SnowBall::OnStep() {
  const Bio* hero = CurHero();
  if (!hero) return;
  if (!isTouchPlayerEd && (isTouchPlayer || IsInReach(*hero))) StartRolling(*hero);
  if (isTouchPlayerEd) Roll();
}

bool SnowBall::IsInReach(const Bio& hero) const {
  // Adds his full width to the radius: 1 and 0.8 start it at less than 1.8.
  const float reach = c2d->Radius() + hero.displayCollider->GetBounds().Size().x;
  return Distance(hero.GetPos(), Owner().Position()) < reach;
}

void SnowBall::StartRolling(const Bio& hero) {
  curDir = hero.GetPos().x > Owner().Position().x ? kLeft : kRight;
  isTouchPlayerEd = true;
  // Until now physics left it in place; from here gravity and collisions act on it.
  rb->isKinematic = false;
  Owner().SetLayer(BattleLayers::kCoin);
}

void SnowBall::Roll() {
  const auto [onGround, wall] = Probe();
  if (wall != Vec2{}) curDir = -wall;
  rb->velocity.x = rollSpeed * curDir.x;
  // Turns the picture as a rolling ball would, clockwise to the right: speed 10 at radius 2 is 5
  // radians, or about 286 degrees, a second.
  display->Rotate(-Degrees(Ratio(rb->velocity.x, c2d->Radius())) * Time::kStep);
  if (wallPass > 0) return;

  if (effByEnv) Play(onGround && isOnceFloorByWall ? effByEnv : effByClearEnv);
  Owner().SetActive(false);
  Owner().Destroy();
}

void SnowBall::OnTriggerEnter(Collider& other) {
  Bio* hero = CurHero();
  if (!hero) return;
  if (&other == hero->displayCollider.Get()) isTouchPlayer = true;
  // A ball at rest hurts nobody.
  Bio* victim = rb->velocity != Vec2{} ? OpponentAt(other, hero->tt) : nullptr;
  if (!victim) return;
  if (!victim->IsGod() && !victim->isDead) Hurt(*hero, *victim);
  FlashHurt(*victim);
}

void SnowBall::Hurt(Bio& hero, Bio& victim) const {
  // Rounded down before `hurtParm` applies: 55 with 10 percent gives 60, not 60.5.
  const float attack = std::floor(hero.attr->Attack.Val() * (1 + hero.attr->AttackPercent.Val()));
  Calc::HurtInfo info{.fire = hero, .target = victim};
  info.SetAmount(hurtParm * attack);
  victim.TransformHP(std::move(info));
  KnockBack(hero, victim);
}

}  // namespace moonleaf
