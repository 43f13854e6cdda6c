/*
 * Runs the frame of a walking monster: its timers, the look for the hero, the move, the jump, and
 * then the aim and the shot. CheckEnemy starts an attack by way of ReallyAtk, FireWhenDue lets it
 * go when the aim has run out, and an end callback frees the monster for the next one. A field
 * weapon takes a detour: RangeAtk only stores followAtk, and FollowTarget sets it off once the
 * monster is close to its target. A crawler changes between clinging and walking, so its flight
 * state is set anew each frame.
 */
#include "battle/ai/GroundAI.h"

#include "battle/ai/Summoning.h"
#include "battle/creature/Bio.h"
#include "battle/creature/BioAnimation.h"
#include "battle/creature/SpineAnimation.h"
#include "battle/globals/Globals.h"
#include "battle/movement/Fsm2d.h"
#include "battle/weapons/RangedWeapon.h"
#include "engine/core/Time.h"
#include "framework/settings/Settings.h"

namespace moonleaf {
namespace {

constexpr float kChanceToStartRight = 0.6f;
constexpr float kFollowIntent = 0.5f;
constexpr float kFollowTurnSeconds = 0.5f;
constexpr float kFieldWindUpSeconds = 0.6f;
constexpr float kFieldRestSeconds = 1;

}  // namespace

void GroundAI::Init(Bio& creature) {
  ChooseHeading();
  MonsterAI::Init(creature);
  // Unlike other ranges, this one may go on after its first two numbers.
  const std::vector<float> jumps = TableText::Floats(creature.config->JumpFrequency, '|');
  if (jumps.size() >= 2) {
    JumpFrequency = TableText::Range{jumps[0], jumps[1]};
    curJumpCD = Random::Game().Range(*JumpFrequency);
  }
  if (isWall) {
    OpenRoomToFlight(Fsm());
    Fsm().onGround.Connect(*this, [this] { TurnAlongFloor(); });
  }
}

void GroundAI::ChooseHeading() {
  // The test relies on the order of the values in WallDir: a heading outside the run from upleft
  // to downright is replaced by a random one, to the right 6 times out of 10.
  if (firstDir < WallDir::upleft || firstDir > WallDir::downright) {
    firstDir = Random::Game().Roll(kChanceToStartRight) ? WallDir::upright : WallDir::upleft;
  }
  x = firstDir == WallDir::upleft || firstDir == WallDir::downleft ? -1 : 1;
}

void GroundAI::OnUpdate() {
  if (!IsAwake()) return;
  if (IsHeld()) {
    // A crawler would otherwise slide on along its wall, and off the end of it.
    Fsm().normalizedXMovement = Fsm().normalizedYMovement = 0;
    return;
  }
  SetUpWallMode();
  flashCD -= Time::Delta();
  // Held at 0, the timer lets CheckEnemy run in each frame until an attack begins; EndAtk starts
  // it again.
  curCheckEnemyCD = std::max(curCheckEnemyCD - Time::Delta(), 0.0f);
  if (curCheckEnemyCD == 0) CheckEnemy();
  if (MoveEndsFrame()) return;
  if (JumpFrequency) JumpWhenDue();
  jumpDownCD = std::max(jumpDownCD - Time::Delta(), 0.0f);
  if (IsFollowingAim()) {
    FollowAim();
    bio->ani->Aim(bio->target.Get());
  }
  FireWhenDue();
  if (followAtk && bio->target) FollowTarget();
}

void GroundAI::SetUpWallMode() {
  const bool crawls = isClimbWallMode && isWall;
  if (crawls) {
    OpenRoomToFlight(Fsm());
    KeepFlying(Fsm());
  } else {
    Fsm().LadderAreaExit();
    Fsm().ClearRestrictedArea();
  }
  // While it crawls, WallPatrol turns the body with OrientCrawler, so the animation is told not to
  // turn it as well.
  bio->ani->isNeedTurnFace = !crawls;
  bio->ani->isWall = crawls;
}

void GroundAI::CheckEnemy() {
  if (bio->isAtking) return;
  Bio& hero = Hero();
  const int mode = bio->config->AttackMode;
  const bool seen = !hero.isDead && IsLineClear(Distance(Pos(), hero.GetPos()));
  const bool ignored = hero.isDead || IsHarmless() || (mode == AttackMode::kInSight && !seen);
  // In kAlways mode the target counts as visible even without a clear line, unless isFrog is set.
  bio->visibleTarget = seen || (mode == AttackMode::kAlways && !bio->isFrog);
  bio->target = ignored ? nullptr : &hero;
  if (!bio->target || !bio->visibleTarget) return;
  // With a field weapon it keeps walking, since it has to reach its target first.
  if (!IsDoNotWait()) Fsm().normalizedXMovement = 0;
  ReallyAtk();
}

bool GroundAI::MoveEndsFrame() {
  switch (bio->MoveMode) {
    case MoveMode::kMarchLeft:
      Fsm().normalizedXMovement = -1;
      break;
    case MoveMode::kTeleport:
      return !bio->isAtking && !bio->isFlashing && TeleportWhenDue();
    case MoveMode::kRoam:
      isClimbWallMode ? WallPatrol() : Patrol();
      break;
  }
  return false;
}

void GroundAI::JumpWhenDue() {
  curJumpCD -= Time::Delta();
  // A jump that comes due during an attack is not lost: the timer stays run out, and the jump
  // follows once the attack is over.
  if (curJumpCD > 0 || bio->isAtking) return;
  curJumpCD = Random::Game().Range(*JumpFrequency);
  // Letting go zeroes the movement and sets the falling state, so it has to come before the jump.
  if (isWall) LeaveWall(true);
  Fsm().Jump();
}

void GroundAI::ReallyAtk() {
  if (bio->isFlashing) return;
  SpineAnimation& spine = *bio->ani->spine;
  if (spine.IsHasAnimation(SpineAnimation::AniType::aim)) {
    spine.PlayAni(SpineAnimation::AniType::aim, SpineAnimation::kAttackTrack);
  }
  bio->ani->Aim(bio->target.Get());
  BeginAim();
}

void GroundAI::FireWhenDue() {
  if (!CountDownAim()) return;
  const RangedWeapon* weapon = Weapon(choice.curAtkIndex);
  SetRay(weapon && weapon->isLaser, true);
  if (Fsm().IsJumping()) {
    // In mid-air the shot is put off by about a frame at a time until it has landed.
    curAimTime = Time::Delta();
  } else {
    Atk();
  }
}

void GroundAI::RangeAtk(bool isPlayAtkAni) {
  for (const int index : choice.GetAtkIndex()) {
    const Ref<RangedWeapon> weapon = bio->rangedWeapon.at(index);
    if (weapon->isDomain) {
      followAtk = [this, index] {
        const Action rest = [this] {
          Globals::DelayAction(this, EndAtkLater(), kFieldRestSeconds);
        };
        bio->Atk(bio->target.Get(), bio->endAimPos, index, -1, WhileHere(rest), 1, true);
      };
    } else if (weapon->isBioMaker) {
      Globals::DelayAction(
          this, [weapon] { ThrowMinions(*weapon); }, weapon->makerBioDelayTime);
      bio->ani->PlayAtkAni(index, EndAtkLater(), 1);
    } else {
      bio->Atk(bio->target.Get(), bio->endAimPos, index, -1, EndAtkLater(), 1, isPlayAtkAni);
    }
  }
}

void GroundAI::FollowTarget() {
  filpCD -= Time::Delta();
  const float toTarget = bio->target->GetPos().x - Pos().x;
  // With a collider 2 wide, this means within 0.5 of the target, measured sideways only.
  if (std::abs(toTarget) < bio->displayCollider->GetBounds().Size().x / 4) {
    // The exchange empties followAtk, so the attack is scheduled once and the walk ends.
    Globals::DelayAction(this, std::exchange(followAtk, {}), kFieldWindUpSeconds);
    Fsm().normalizedXMovement = 0;
  } else if (filpCD <= 0) {
    filpCD = kFollowTurnSeconds;
    Fsm().normalizedXMovement = Sign(toTarget) * kFollowIntent;
  }
}

bool GroundAI::IsDoNotWait() const {
  return std::ranges::any_of(choice.GetAtkIndex(), [this](int index) {
    const RangedWeapon* weapon = Weapon(index);
    return weapon && weapon->isDomain;
  });
}

}  // namespace moonleaf
