/*
 * Chooses a creature's animation in each frame from its movement state, and turns it towards its
 * target. An update shows the movement first, then settles the facing, and mirrors the picture
 * last. Attacks run on a track of their own, beside the body's, and are started and stopped by
 * calls from outside the update. Death takes over the update entirely, and its animation starts
 * only once.
 */
#include "battle/creature/BioAnimation.h"

#include "battle/creature/Player.h"
#include "battle/creature/SpineAnimation.h"
#include "battle/globals/Globals.h"
#include "battle/movement/Fsm2d.h"
#include "battle/scene/Tutorial.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/settings/Settings.h"
#include "framework/util/SpineUtil.h"

namespace moonleaf {
namespace {

using enum SpineAnimation::AniType;

constexpr int kBodyTrack = SpineAnimation::kBodyTrack;
constexpr int kAttackTrack = SpineAnimation::kAttackTrack;
constexpr float kAttackFade = 0.15f;  // seconds
constexpr float kSomersaultTime = 0.5f;

bool IsClinging(const Fsm2d& fsm) { return fsm.IsWallSliding() || fsm.IsWallSticking(); }

}  // namespace

void BioAnimation::OnCreate() {
  bio = Owner().Require<Bio>();
  // A SpineAnimation that is already set is kept; the search below the object is only the
  // fallback.
  if (!spine) spine = Owner().GetBelow<SpineAnimation>(true);
  spine->bio = bio;
  spine->bone = spine->Owner().Require<SkeletonRenderer>();
}

void BioAnimation::OnStart() {
  // The hero is left out, so his idle state waits for a separate call to StartAniState.
  if (bio->bt != BioType::player) StartAniState();
}

void BioAnimation::StartAniState() {
  isPlayJumpStartAni = false;
  spine->PlayAni(idle);
}

void BioAnimation::OnUpdate() {
  const bool isHero = bio->bt == BioType::player;
  // This comes before the death check, so nothing below runs for the hero until StartAniState
  // clears the flag.
  if (isHero && isPlayJumpStartAni) return;
  if (bio->isDead) return ShowDeath();
  ShowMovement();
  const bool isMirrored = FaceTarget();
  if (isHero) {
    spine->isFilyX = isMirrored;
    if (!bio->target) Aim(nullptr);
  }
  // Comes last because FaceTarget may have just changed facingLeft; earlier, the picture would lag
  // a frame behind.
  TurnFace();
}

void BioAnimation::ShowDeath() {
  if (!bio->PlaysDeathAnimation()) {
    SpineUtil::StopAllAni(spine->bone, 0);
  } else {
    // Reached in every frame while the creature is dead; PlayDeadAni itself ignores the repeats.
    PlayDeadAni(deadAniPlayOverCallback);
  }
}

void BioAnimation::ShowMovement() {
  const Fsm2d& fsm = *bio->fsm;
  if (fsm.IsJumping()) {
    ShowJump();
  } else if (fsm.isFallingAll()) {
    if (!bio->CheckCanJumpDownOver()) spine->PlayAni(jumpDown);
  } else if (IsClinging(fsm)) {
    spine->PlayAni(climb);
  } else if (fsm.IsUserHandled() && bio->bt == BioType::player) {
    ShowFloating();
  } else {
    fsm.normalizedXMovement == 0 ? ShowStanding() : ShowWalking();
  }
}

void BioAnimation::ShowJump() {
  const bool isAirJump =
      bio->curJumpNum >= 2 && Globals::gameScene && Globals::gameScene->tutorial.hasAirJump;
  if (!isAirJump) return spine->PlayAni(jumpUp, kBodyTrack, true);
  // The attack is cut without a fade, so that it does not play over the somersault.
  SpineUtil::StopAni(spine->bone, kAttackTrack, 0);
  spine->PlayAni(jumpDown2);
  // Set again in each frame of the jump state, so the half second counts down only once
  // ShowFloating takes over.
  jumpDowm2Time = kSomersaultTime;
}

void BioAnimation::ShowFloating() {
  jumpDowm2Time -= Time::Delta();
  // Lets the somersault play on before the plain rise or fall replaces it.
  if (jumpDowm2Time >= 0 && bio->curJumpNum > 1) return;
  const float rise = bio->fsm->normalizedYMovement;
  // At a vertical movement of exactly 0 the current animation stays.
  if (rise != 0) spine->PlayAni(rise > 0 ? jumpUp : jumpDown, kBodyTrack, true);
}

void BioAnimation::ShowStanding() {
  Fsm2d& fsm = *bio->fsm;
  if (fsm.prevState == Fsm2d::State::Falling || fsm.prevState == Fsm2d::State::FallingFast) {
    // Overwriting the state makes the landing play once; otherwise it would start again in each
    // standing frame.
    fsm.prevState = Fsm2d::State::Frozen;
    spine->SetAnimation(kBodyTrack, jumpDownLD, false);
    spine->AddAnimation(kBodyTrack, idle, true, 0);
  } else if (!isWall || isNeedTurnFace) {
    // Idle is already queued behind the landing, and asking for it now would cut the landing
    // short.
    if (!spine->CheckPlaying(jumpDownLD, kBodyTrack)) spine->PlayAni(idle);
  } else if (fsm.normalizedYMovement != 0) {
    // A creature on a wall that does not turn its face may climb straight up or down, with no
    // sideways movement, and must still be seen to move.
    spine->PlayAni(move);
  }
}

void BioAnimation::ShowWalking() {
  const bool walksLeft = bio->fsm->normalizedXMovement < 0;
  // At x 10 with the target at 14, walking left is backing off and walking right is not.
  const bool backsOff = bio->target && walksLeft != (bio->target->GetPos().x < bio->GetPos().x);
  spine->PlayAni(backsOff ? moveBack : move);
}

// Returns whether the picture is to be mirrored against facingLeft, which only the hero uses.
// Without a target, or a row whose Toward is 1, the facing is left alone.
bool BioAnimation::FaceTarget() {
  Fsm2d& fsm = *bio->fsm;
  if (!bio->config || bio->config->Toward != 1 || !bio->target) return IsClinging(fsm);
  const bool isTargetLeft = bio->target->GetPos().x < bio->GetPos().x;
  if (!IsClinging(fsm)) {
    // An attack in progress holds its facing unless the creature is aiming.
    if (!bio->isAtking || bio->isAiming) fsm.facingLeft = isTargetLeft;
    return false;
  }
  using Surface = Fsm2d::CollidedSurface;
  if (!fsm.HasFlag(Surface::LeftWall | Surface::RightWall)) return false;
  // True when wall and target are on the same side: left wall and left target, or right wall and
  // right target. The creature then keeps its facing.
  const bool isTargetBehindWall = fsm.HasFlag(Surface::LeftWall) == isTargetLeft;
  if (!isTargetBehindWall) fsm.facingLeft = isTargetLeft;
  return isTargetBehindWall;
}

void BioAnimation::TurnFace() {
  if (isNeedTurnFace && bio->Filp) SpineAnimation::Mirror(*bio->Filp, bio->fsm->facingLeft);
}

void BioAnimation::Aim(const Bio* target) {
  if (target) {
    const float gap = target->GetPos().x - bio->GetPos().x;
    // A target straight above or below gives no side, so the old facing stays.
    if (gap != 0) bio->fsm->facingLeft = gap < 0;
    TurnFace();
  }
  spine->Aim(target);
}

void BioAnimation::PlayAtkAni(int index, Action overCallback, float timeScale) {
  // Index 0 uses the bare name, and index 1 appends "2".
  const std::string name = spine->GetAniName(attack) + (index > 0 ? std::to_string(index + 1) : "");
  if (bio->weaponAniNameEnd == Player::arrow) {
    Globals::RandomPlay("lagong");
    // The bow ignores the speed asked for.
    timeScale = 1;
  }
  const auto finish = [this, overCallback = std::move(overCallback)] {
    // The track is cleared before the callback runs, so an attack that the callback starts is not
    // wiped out.
    SpineUtil::StopAni(spine->bone, kAttackTrack, 0);
    Invoke(overCallback);
  };
  StopAtkAni();
  SpineUtil::PlayAni(spine->bone, name, finish, kAttackTrack, false, timeScale);
  const bool aims = bio->bt == BioType::player && spine->IsHasAnimation(aim);
  spine->AddAnimation(kAttackTrack, aims ? aim : idle, true, 0);
}

// Asked for in every frame of a pause in the fight, it must not start its fade anew.
void BioAnimation::StopAtkAni() {
  const TrackEntry* current = spine->bone->Current(kAttackTrack);
  if (current && current->animation) SpineUtil::StopAni(spine->bone, kAttackTrack, kAttackFade);
}

// One that stays after its death, as a used character does, takes a bow first.
void BioAnimation::PlayDeadAni(Action callback) {
  if (std::exchange(isPlayedDeadAni, true)) return;
  SpineUtil::StopAllAni(spine->bone, 0);
  // Without a death animation the callback is not run.
  if (!spine->IsHasAnimation(death)) return;
  const auto die = [this, callback = std::move(callback)] {
    SpineUtil::PlayAni(spine->bone, "death", callback, kBodyTrack, !bio->isDeadDestroy);
  };
  if (bio->isDeadDestroy || !spine->bone->HasAnimation("attack")) return die();
  SpineUtil::PlayAni(spine->bone, "attack", die);
}

}  // namespace moonleaf
