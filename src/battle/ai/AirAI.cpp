/*
 * Runs the frame of a flying monster and carries out its attacks. Each frame OnUpdate first keeps
 * it in flight, then moves the aim, the attack timer and the teleport timer on, and from these
 * picks Engage or Drift. An attack goes from Engage through TryAttack into the aim; when the aim
 * has run out, Atk reaches Fire for the chosen ranged weapons. The branches of Fire lead to
 * EndAtk, at once or from a callback, and that restarts the attack timer so that it can drift
 * again.
 */
#include "battle/ai/AirAI.h"

#include "battle/ai/Summoning.h"
#include "battle/combat/AttrTypeGroup.h"
#include "battle/creature/Bio.h"
#include "battle/creature/BioAnimation.h"
#include "battle/globals/Globals.h"
#include "battle/movement/Fsm2d.h"
#include "battle/scene/Room.h"
#include "battle/weapons/MeleeWeapon.h"
#include "battle/weapons/RangedWeapon.h"
#include "battle/world/SpiderBg.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/settings/Settings.h"

namespace moonleaf {
namespace {

constexpr float kAtMarker = 0.5f;
constexpr float kBelowMarker = 0.05f;
constexpr float kPointBlank = 1;  // this near, it attacks without a look

// Shares of its range.
constexpr float kRangedReach = 2;
constexpr float kMeleeReach = 0.5f;
constexpr float kDriftHeight = 0.6f;

void PlayOnce(Ref<SpiderBg> spider) {
  spider->Owner().SetActive(true);
  spider->Play([spider] {
    if (spider) spider->Owner().SetActive(false);
  });
}

}  // namespace

void AirAI::Init(Bio& creature) {
  // The base sets bio, which Fsm, SetRay and LeaveMarkersInRoom read, so it runs first.
  MonsterAI::Init(creature);
  OpenRoomToFlight(Fsm());
  Fsm().collider().SetEnabled(true);
  creature.target = Hero();
  range = creature.attr->AttackRange.Val();
  SetRay(false, false);
  LeaveMarkersInRoom();
}

void AirAI::LeaveMarkersInRoom() const {
  std::vector<Ref<SceneObject>> markers{atkPoint, atkEndPoint, atkHeightPoint};
  for (const auto& weapon : bio->rangedWeapon) markers.push_back(weapon->atkPoint);
  for (const auto& marker : markers) {
    // A marker left below the creature would move along with it, and it could never close in on
    // it.
    if (marker && marker->IsAtOrBelow(Owner())) marker->SetParent(CurRoom().map.Get());
  }
}

void AirAI::OnUpdate() {
  if (!IsAwake()) return;
  if (!Fsm().IsOnLadder()) OpenRoomToFlight(Fsm());  // leaving a wind area has closed it
  KeepFlying(Fsm());
  // Being held skips all that follows, so the aim and the attack timer stand still until it is let
  // go.
  if (IsHeld()) return Steer({});
  IgnorePlatforms(Fsm());
  if (bio->MoveMode == MoveMode::kRoam) {
    CheckWall();
    // While a bounce lasts the frame ends here: it neither aims nor attacks, and nothing further
    // down overrides the steering.
    if (unlockCollider2D > 0) return;
  }
  const bool spotted = isUnVisableJumpAtk && IsLineClear(range);
  AdvanceAim();
  if (curCheckEnemyCD > 0 && !bio->isAtking) curCheckEnemyCD -= Time::Delta();
  // CountDownFlash stands first because it also moves the teleport timer on, which must happen
  // even when the hero is spotted.
  const bool urge = CountDownFlash() || (spotted && bio->config->AttackMode != AttackMode::kAlways);
  // When the timer runs out during a drift, DriftNearHero clears isFreedom in that frame and
  // Engage follows in the next.
  const bool due = curCheckEnemyCD <= 0 && !isFreedom;
  urge || due || bio->isAtking || bio->isAiming ? Engage() : Drift();
}

void AirAI::AdvanceAim() {
  if (IsFollowingAim()) {
    FollowAim();
    Steer({});
    isFreedom = false;
  }
  if (CountDownAim()) {
    SetRay(false, true);
    Atk();
  }
}

// True in the frame in which a teleport comes due.
bool AirAI::CountDownFlash() {
  if (flashCD <= 0 || bio->isFlashing) return false;
  flashCD -= Time::Delta();
  return flashCD < 0;
}

void AirAI::Engage() {
  AirMove();
  // A creature with a marker does nothing more until it is within 0.5 of it; the reach below then
  // plays no part.
  if (atkPoint && Distance(Pos(), atkPoint->Position()) >= kAtMarker) return;
  const float distance = Distance(Pos(), Hero().GetPos());
  // With a range of 6, a purely ranged creature attacks from within 12, the others from within 3.
  const float reach = range * (bio->at == AtkType::ranged ? kRangedReach : kMeleeReach);
  if (atkPoint || distance < reach) {
    TryAttack(distance);
  } else {
    isUnVisableJumpAtk = true;
    if (IsOnLastWayPoint()) {
      if (bio->isAtking || bio->isAiming) return;
      Follow();
    }
  }
  FinishFrame();
}

void AirAI::TryAttack(float distance) {
  const int mode = bio->config->AttackMode;
  if (IsHarmless()) {
    // Without a new interval a harmless creature would stay due and never go back to drifting.
    curCheckEnemyCD = Calc::GetFinalAttackInterval(*bio);
  } else if (mode == AttackMode::kInSight && distance >= kPointBlank && !IsLineClear(distance)) {
    isUnVisableJumpAtk = true;
    if (path.empty()) Follow();
  } else if (mode == AttackMode::kInSight || mode == AttackMode::kAlways) {
    bio->target = &Hero();
    ReaalyAtk();
  }
}

void AirAI::Drift() {
  const int mode = bio->MoveMode;
  if (mode != MoveMode::kStay && mode != MoveMode::kTeleport && mode != MoveMode::kAmbush) {
    DriftNearHero();
    return FinishFrame();
  }
  isFreedom = false;
  if (mode == MoveMode::kStay || (mode == MoveMode::kTeleport && path.empty())) Follow();
}

void AirAI::DriftNearHero() {
  path.clear();
  curWayPoint = 0;
  // Only the first frame of a drift picks a random heading, which then holds until the drift is
  // broken off.
  if (!std::exchange(isFreedom, true)) Steer({RandomIntent(), RandomIntent()});
  const Vec2 toHero = Hero().GetPos() - Pos();
  // With a range of 5 it is drawn back once it is more than 5 away, or more than 3 above or below
  // the hero.
  if (Length(toHero) > range || std::abs(toHero.y) > kDriftHeight * range) {
    isFreedom = false;
    SteerTowards(Hero().GetPos(), speedRate);
  }
  KeepMarkerHeight();
  if (curCheckEnemyCD < 0) isFreedom = false;
  if (!isFreedom) Follow();
}

void AirAI::FinishFrame() {
  if (bio->isAtking && bio->at == AtkType::ranged) Steer({});
  if (!isAutoGotoAtkPoint || !atkPoint) return;
  const Vec2 toMarker = atkPoint->Position() - Pos();
  SteerTowards(atkPoint->Position(), 2 * speedRate);
  if (toMarker.x > kBelowMarker) KeepMarkerHeight();
  if (Length(toMarker) < kAtMarker) isAutoGotoAtkPoint = false;
}

void AirAI::ReaalyAtk() {
  if (bio->isAtking) return;
  if (bio->isFlashing) {
    if (curCheckEnemyCD < 0) isUnVisableJumpAtk = true;
    return;
  }
  isUnVisableJumpAtk = false;
  BeginAim();
}

void AirAI::RangeAtk(bool isPlayAtkAni) {
  for (const int index : GetAtkIndex()) Fire(index, isPlayAtkAni);
  // The held choice is dropped only after firing, so the weapons fired are those that the marker
  // was placed for.
  tryGetIndex.reset();
}

void AirAI::Fire(int index, bool isPlayAtkAni) {
  const Ref<RangedWeapon> weapon = bio->rangedWeapon.at(index);
  if (weapon->spiderBg) PlayOnce(weapon->spiderBg);
  if (weapon->isDomain) {
    EndAtk();
  } else if (weapon->isBioMaker) {
    const Action summon = [this, weapon] {
      DropMinions(*weapon);
      EndAtk();
    };
    Globals::DelayAction(this, summon, weapon->makerBioDelayTime);
  } else if (weapon->isWind) {
    bio->ani->PlayAtkAni(index, {}, 1);
    const Action blow = [this, weapon] { weapon->StartWind(EndAtkLater()); };
    Globals::DelayAction(this, blow, weapon->windDelay);
  } else if (weapon->mw) {
    const Action over = [this] {
      isAutoGotoAtkPoint = true;
      EndAtk();
    };
    weapon->mw->Init(*bio, index);
    weapon->mw->Atk(WhileHere(over), isPlayAtkAni);
  } else {
    const Action over = [this] {
      EndAtk();
      ReturnAboveHero();
    };
    bio->Atk(bio->target.Get(), bio->endAimPos, index, -1, WhileHere(over), 1, isPlayAtkAni);
  }
}

void AirAI::ReturnAboveHero() {
  // This runs from a shot's callback, outside OnUpdate, so the hero has to be checked for again
  // before Hero() is used.
  if (!atkPoint || !IsAwake()) return;
  isAutoGotoAtkPoint = true;
  const SceneObject& height = atkHeightPoint ? *atkHeightPoint : *atkPoint;
  atkPoint->SetPosition({Hero().GetPos().x, height.Position().y});
}

void AirAI::EndAtk() {
  MonsterAI::EndAtk();
  bio->ani->Aim(bio->target.Get());
}

}  // namespace moonleaf
