/*
 * Holds what flying and walking monsters share: the aim, the end of an attack, and teleports.
 * BeginAim starts two clocks, which the derived minds run down each frame with FollowAim and
 * CountDownAim before they call Atk. Weapons and effects answer later through callbacks, and
 * WhileHere wraps these in case the monster is gone by then. Hero and IsHeld use the scene without
 * a test, so IsAwake has to hold first.
 */
#include "battle/ai/MonsterAI.h"

#include "battle/creature/BioAnimation.h"
#include "battle/creature/Player.h"
#include "battle/creature/SpineAnimation.h"
#include "battle/globals/Globals.h"
#include "battle/hud/ParticleManager.h"
#include "battle/movement/Fsm2d.h"
#include "battle/scene/Room.h"
#include "battle/weapons/AimRay.h"
#include "battle/weapons/MeleeWeapon.h"
#include "battle/weapons/RangedWeapon.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/log/Log.h"
#include "framework/settings/Settings.h"

namespace moonleaf {
namespace {

constexpr float kSightRadius = 0.045f;

// A timer at 0 counts as idle, so one that is due at once gets an instant to run.
float Started(float seconds) { return seconds == 0 ? 0.0001f : seconds; }

}  // namespace

void OpenRoomToFlight(Fsm2d& fsm) {
  // Flight is made out of a ladder area as large as the whole room.
  fsm.LadderAreaEnter(CurRoom().box->GetBounds(), 0, 0);
  fsm.ClearRestrictedArea();
}

void KeepFlying(Fsm2d& fsm) {
  fsm.FreedomStateEnter();
  fsm.EnableRestrictedArea();
}

void IgnorePlatforms(Fsm2d& fsm) {
  fsm.enableOneWayPlatforms = false;
  fsm.oneWayPlatformsAreWalls = false;
}

void MonsterAI::Init(Bio& creature) {
  bio = &creature;
  curCheckEnemyCD = Calc::GetFinalFirstAttackInterval(creature);
  teleportInterval_ = TableText::ReadRange(creature.config->Teleport);
  RestartFlashTimer();
  creature.ani->Aim(CurRoom().curPlayer.Get());
  choice = AttackChoice(creature.config->Skill);
  // Set last, since from here on IsAwake can let the frame run.
  isInit = true;
}

Bio& MonsterAI::Hero() { return *CurRoom().curPlayer; }

Fsm2d& MonsterAI::Fsm() const { return *bio->fsm; }

Vec2 MonsterAI::Pos() const { return bio->GetPos(); }

RangedWeapon* MonsterAI::Weapon(int index) const {
  const bool exists = index >= 0 && index < std::ssize(bio->rangedWeapon);
  return exists ? bio->rangedWeapon[index].Get() : nullptr;
}

bool MonsterAI::IsAwake() const { return isInit && Globals::gameScene && CurRoom().curPlayer; }

bool MonsterAI::IsHeld() const {
  return bio->isDead || bio->isFreeze || Globals::gameScene->IsCloseControl();
}

bool MonsterAI::IsHarmless() const {
  return bio->config->AttackMode == AttackMode::kNever || bio->isFrog;
}

bool MonsterAI::IsLineClear(float reach) const {
  return Bio::CheckCircle(Pos(), Hero().GetPos(), kSightRadius, reach);
}

Action MonsterAI::WhileHere(Action action) {
  return [self = Ref<MonsterAI>(this), action = std::move(action)] {
    if (self) action();
  };
}

void MonsterAI::BeginAim() {
  bio->isAtking = bio->isAiming = true;
  SetRay(true, false);
  // Without such a weapon, or without its config, both times stay as they are.
  if (const RangedWeapon* weapon = Weapon(choice.curAtkIndex); weapon && weapon->config) {
    aimTime = weapon->config->AimingTime;
    aimPauseTime = weapon->config->PauseTime;
  }
  curAimTime = Started(aimTime);
  // With an aiming time of 1.5 and a pause of 0.5, the aim follows the target for 1 second and
  // stays put for the last half second.
  curAimPauseTime = Started(aimTime - aimPauseTime);
}

bool MonsterAI::IsFollowingAim() const { return curAimPauseTime > 0 && bio->target; }

void MonsterAI::FollowAim() {
  curAimPauseTime -= Time::Delta();
  bio->endAimPos = bio->target->GetPos();
  if (curAimPauseTime > 0) return;
  // From here on endAimPos no longer changes, so the target can step out of the line of the shot.
  bio->isAiming = false;
  if (bio->ray) bio->ray->isStopFollow = true;
}

bool MonsterAI::CountDownAim() {
  // A clock that has run out stops here, so the method is true in one frame only unless the clock
  // is set again. Without a target it stands still.
  if (curAimTime <= 0 || !bio->target) return false;
  curAimTime -= Time::Delta();
  return curAimTime <= 0;
}

void MonsterAI::SetRay(bool shown, bool isStopFollow) const {
  if (!bio->ray) return;
  bio->ray->Owner().SetActive(shown);
  bio->ray->isStopFollow = isStopFollow;
}

void MonsterAI::Atk() {
  if (bio->at != AtkType::ranged) MeleeAtk();
  // A creature that also strikes gets its attack animation from the melee weapon, so the ranged
  // attack is told not to play one.
  if (bio->at != AtkType::melee) RangeAtk(bio->at == AtkType::ranged);
  // Both attacks read the choice, so it moves on only after them.
  choice.UpdateIndex(static_cast<int>(bio->rangedWeapon.size()),
                     static_cast<int>(bio->meleeWeapon.size()));
}

void MonsterAI::MeleeAtk() {
  if (!bio->meleeWeapon.empty()) {
    bio->meleeWeapon[choice.curMeleeAtkIndex]->Atk(EndAtkLater(), true);
  } else if (IsHarmless()) {
    EndAtk();
  } else {
    Log::Warning("请检查配置攻击模式是否有误，{0}未分配近战武器！", bio->config->Name);
  }
}

void MonsterAI::EndAtk() {
  curCheckEnemyCD = Calc::GetFinalAttackInterval(*bio);
  if (bio->config->Toward == 0) bio->target = nullptr;
  bio->isAtking = false;
}

Action MonsterAI::EndAtkLater() {
  // EndAtk is virtual, so the callback also runs what a derived mind adds to it.
  return WhileHere([this] { EndAtk(); });
}

void MonsterAI::RestartFlashTimer() {
  if (teleportInterval_) flashCD = Random::Game().Range(*teleportInterval_);
}

void MonsterAI::ShowBody(bool shown) const { bio->ani->spine->Owner().SetActive(shown); }

void MonsterAI::TeleportTo(Vec2 place, std::string_view vanishEffect) {
  // The flag stays set through both effects, which holds off new attacks and further teleports
  // until the monster has arrived.
  bio->isFlashing = true;
  ShowBody(false);
  PlayEffect(vanishEffect, Pos(), [this, place] {
    Owner().SetPosition(place);
    PlayEffect(kAppearEffect, place, [this] {
      bio->isFlashing = false;
      ShowBody(true);
    });
  });
}

void MonsterAI::PlayEffect(std::string_view name, Vec2 place, Action over) {
  Globals::gameScene->particleMgr->PlayPE(name, place, WhileHere(std::move(over)));
}

}  // namespace moonleaf
