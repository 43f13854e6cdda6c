// How a bullet chooses its target, follows it and gives it up.
#include "battle/creature/Monster.h"
#include "battle/creature/Player.h"
#include "battle/globals/Globals.h"
#include "battle/scene/Room.h"
#include "battle/weapons/Bullet.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {

void Bullet::KeepTarget(const Room& room) {
  constexpr float kSearchRadius = 5;
  const Bio* target = bd.target.Get();
  // Other bullets hold on to a dead target; Home then leaves their velocity alone and they fly
  // straight on.
  if (target && !(nature_.isNinjaShuriken && target->isDead)) return;
  // Both measure the approach to one target, so a new one starts afresh. Otherwise the old closest
  // distance could make the bullet give it up too soon.
  flight_.aimTimeOut = 0;
  flight_.aimMsg = kMaxFloat;
  // The ninja's shuriken passes walls, so it needs no sight of what it hunts.
  bd.target = nature_.isNinjaShuriken ? GetNearBio(nullptr, kMaxFloat, std::nullopt)
                                      : GetNearBio(nullptr, kSearchRadius, kClearance);
  if (!bd.target) bd.target = room.testBio;
}

void Bullet::Home() {
  const Bio* target = bd.target.Get();
  // A target that is already dead still gets the first step, where `runTime` is 0, so that the
  // bullet receives its speed.
  if (!bd.isFollow || !target || (target->isDead && flight_.runTime != 0)) return;
  if (flight_.shootTime < bd.accTime) flight_.shootTime += Time::kStep;
  UpdateSpeed();
  flight_.runTime += Time::kStep;
  if (flight_.curDelayTimeAim >= 0) flight_.curDelayTimeAim -= Time::kStep;
  // With no delay the countdown is below zero after the first step, and aiming starts at once.
  if (flight_.curDelayTimeAim <= 0 && !nature_.isDomain) Aim(target->GetPos());
}

void Bullet::Aim(Vec2 targetPos) {
  constexpr float kGiveUpDistance = 1;
  // Without tracking the bullet neither turns nor gives up its target.
  if (nature_.track <= 0) return Shooting();
  if (bd.circleAngleSpeed == 0) {
    const float turn = DeltaAngle(Owner().Rotation(), AngleOf(targetPos - Owner().Position()));
    // Turns by a share of what remains: 90 degrees off at a track of 10, it turns 9, and then 8.1
    // if the target's bearing stays the same.
    Owner().Rotate(turn * Clamp01(nature_.track / 100));
  }
  Shooting();

  if (const float distance = Distance(Owner().Position(), targetPos); distance < flight_.aimMsg) {
    flight_.aimMsg = distance;
  } else {
    // The sum is kept when the bullet comes closer again. At speed 20 and a step of 0.02 seconds
    // each failed step adds 0.4, so the third one drops the target.
    flight_.aimTimeOut += Time::kStep * bd.speed;
  }
  if (flight_.aimTimeOut > kGiveUpDistance) DropTarget();
}

// For good; the next step looks for another.
void Bullet::DropTarget() {
  if (bd.target && std::ranges::count(bd.hitList, bd.target) == 0) bd.hitList.push_back(bd.target);
  bd.target = nullptr;
}

Bio* Bullet::GetNearBio(const Bio* ext, float dis, std::optional<float> clearance) const {
  const Room& room = CurRoom();
  Bio* hero = room.curPlayer.Get();
  if (!hero) return nullptr;
  // Bullets of the enemy team have only the hero to hunt, so distance and clearance play no part.
  if (nature_.team == TeamType::Enemy) return hero == ext ? nullptr : hero;
  return nature_.team == hero->tt ? NearestMonster(room, ext, dis, clearance) : nullptr;
}

Bio* Bullet::NearestMonster(const Room& room, const Bio* ext, float dis,
                            std::optional<float> clearance) const {
  struct Candidate {
    Bio* bio = nullptr;
    float distance = kMaxFloat;
  } nearest, nearestClear;

  const Vec2 from = Owner().Position();
  for (const Ref<Monster>& entry : room.curMonsterList) {
    Bio* monster = entry.Get();
    if (!monster || monster == ext || monster->isDead || !monster->Owner().ActiveInScene())
      continue;
    const Vec2 to = monster->GetPos();
    const float distance = Distance(from, to);
    // A monster no nearer than the best clear one cannot win, so the costlier path check is
    // skipped. With blocked ones at 3 and 2 and a clear one at 4, the clear one wins; without a
    // clearance it is the one at 2.
    if (distance > dis || distance >= nearestClear.distance) continue;
    // A living monster is in the list just where an entry holds its id.
    if (!ext && std::ranges::count(bd.hitList, monster->Id(), &Ref<Bio>::Id) > 0) continue;
    if (distance < nearest.distance) nearest = {monster, distance};
    if (clearance && Bio::CheckCircle(from, to, coll->Radius() * *clearance, distance)) {
      nearestClear = {monster, distance};
    }
  }
  return nearestClear.bio ? nearestClear.bio : nearest.bio;
}

}  // namespace moonleaf
