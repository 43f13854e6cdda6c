// What walkers and flyers have in common: the choice of weapons, the course of an attack, and
// teleporting. An attack follows its target with the aim, locks the aim for a moment, fires, and
// lasts until the weapon calls EndAtk.
#pragma once

#include <optional>
#include <string_view>

#include "battle/ai/AttackChoice.h"
#include "battle/ai/CreatureAI.h"
#include "engine/core/Signal.h"
#include "framework/settings/TableText.h"

namespace moonleaf {

class Fsm2d;
class RangedWeapon;
class Room;

// The AttackMode column of Bio.csv.
namespace AttackMode {
inline constexpr int kNever = 0;
inline constexpr int kAlways = 1;
inline constexpr int kInSight = 2;
}  // namespace AttackMode

// The MoveMode column.
namespace MoveMode {
inline constexpr int kStay = 0;
inline constexpr int kRoam = 1;
inline constexpr int kTeleport = 2;
inline constexpr int kAmbush = 3;     // flyers: teleport onto the hero
inline constexpr int kMarchLeft = 5;  // walkers
}  // namespace MoveMode

// Gives a movement the whole room as the area in which it may be steered without gravity.
void OpenRoomToFlight(Fsm2d& fsm);
void KeepFlying(Fsm2d& fsm);
void IgnorePlatforms(Fsm2d& fsm);

class MonsterAI : public CreatureAI {
 public:
  void Init(Bio& creature) override;

 protected:
  static constexpr std::string_view kAppearEffect = "monster_ghost_1b";

  static Bio& Hero();
  Fsm2d& Fsm() const;
  Vec2 Pos() const;
  // Null if there is no such weapon.
  RangedWeapon* Weapon(int index) const;

  bool IsAwake() const;
  // It is dead or frozen, or the whole battle waits.
  bool IsHeld() const;
  bool IsHarmless() const;
  bool IsLineClear(float reach) const;
  // For callbacks that may outlive the creature.
  Action WhileHere(Action action);

  void BeginAim();
  bool IsFollowingAim() const;
  void FollowAim();
  // True in the frame in which the aim is over.
  bool CountDownAim();
  void SetRay(bool shown, bool isStopFollow) const;
  void Atk();
  virtual void RangeAtk(bool isPlayAtkAni) = 0;
  virtual void EndAtk();
  Action EndAtkLater();

  void RestartFlashTimer();
  void ShowBody(bool shown) const;
  // Vanishes in one effect and reappears in another.
  void TeleportTo(Vec2 place, std::string_view vanishEffect);
  void PlayEffect(std::string_view name, Vec2 place, Action over);

  Ref<Bio> bio;
  AttackChoice choice;
  float curCheckEnemyCD = 0;  // seconds until it looks to attack
  float curAimTime = 0;       // until it fires
  float flashCD = 0;          // until it teleports

 private:
  void MeleeAtk();

  bool isInit = false;
  float aimTime = 0.8f;
  float aimPauseTime = 0.5f;  // the last part of the aim, which is locked
  float curAimPauseTime = 0;  // until the aim locks
  std::optional<TableText::Range> teleportInterval_;
};

}  // namespace moonleaf
