// Every creature of the battle: the hero, monsters, bosses and friendly characters. This is its one
// public face; the code is spread over files by topic.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/combat/Calc.h"
#include "battle/creature/Combo.h"
#include "battle/creature/DeathDrops.h"
#include "battle/scene/Drops.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace moonleaf {

class AimRay;
class BioAnimation;
class BioBar;
class Fsm2d;
class MeleeWeapon;
class RangedWeapon;
class Seeker;
struct BioSetting;

namespace Brimo {
class Timer;
}

class Bio : public Component {
 public:
  enum class DebuffType { Empty, SpiderWeb };

  Bio();

  // Set-up. The row is the one named like the object, unless one is bound already.
  void InitBaseConfig();
  void TryElite();

  bool IsMonster() const { return bt == BioType::normal || bt == BioType::boss; }
  bool IsGod() const { return curGodTime > 0 || godTime == -1 || bt == BioType::Npc; }
  Vec2 GetPos() const;
  // Just above its head, where its bar goes.
  Vec2 Overhead() const;

  // Plays attack animation `index`, at whose end `cb` runs, and fires ranged weapon `rangeIndex`
  // (-1: the same index) and the active extra weapons.
  void Atk(Bio* target, Vec2 pos, int index, int rangeIndex, Action cb, float speed,
           bool isPlayAtkAni);
  // Knocks the target away from `source`. `bulletKnockback` is in pixels; 0 takes the attacker's.
  static void Dash(const Bio& fire, Bio& target, Vec2 source, bool isJumpDashDistance,
                   float bulletKnockback);
  // With `isAutoLand` a creature in the air lands first.
  void SetFreeze(bool freeze, bool isAutoLand);
  void TryStuck(float seconds, float cooldown);
  void CloseAllDebuffNode();
  void PlayWaterSurfaceWaveAni() const;

  // Health. Every hurt and heal comes through TransformHP.
  void TransformHP(Calc::HurtInfo info);
  void SetHP(float value, Bio* murderer, bool noAni);
  // The end of a death, which comes once for each.
  void DeadedCallback();
  // Whether its body stays for a death animation, whose end ends the death. Otherwise the body
  // bursts, and the drops end it.
  bool PlaysDeathAnimation() const;
  virtual void SetHPBar(float curHp, bool noAni);

  // Skills that act on this creature.
  void PerformSkill(Bio* fire, const SkillPtr& skill, AtkType at);
  void TryPerformSkill(int skillId);
  // The hero's last learned skill that raises the attribute; null for any other creature.
  SkillPtr FindSkillMax(int attrID) const;
  void ComboAtk(const Bio& target);
  float ComboBonus() const { return combo_.Bonus(); }
  // The timer of an effect that it is under, or null.
  Brimo::Timer* TryGetTimer(std::string_view key) const;
  // Plays a named effect that follows it; a loop lasts until it is stopped.
  void PlayEffect(std::string_view name, bool isLoop = false);
  void StopEffect(std::string_view name) const;
  static void PlayEffectAt(std::string_view name, Vec2 pos);

  // Places and sight. One-way platforms never block sight.
  Vec2 GetSafePos(const Bio& bio, Vec2 pos, std::span<const Vec2> extPosList) const;
  Vec2 GetPoint(Vec2 center, float r) const;
  static bool LookMonster(Vec2 begin);
  static bool CheckCircle(Vec2 begin, Vec2 end, float radius, float dis);
  bool CheckCanJumpUpOver() const;
  bool CheckCanJumpDownOver();

  // The creature whose display collider this is, or null.
  static Bio* OfDisplayCollider(const Collider& collider);
  // Touching the hero, a foe bumps it and a friend offers its service.
  void OnTriggerEnter(Collider& other) override;

  // Set in the template. The row overwrites the first three.
  BioType bt = BioType::player;
  PlatformType pt = PlatformType::ground;
  AtkType at = AtkType::ranged;
  TeamType tt = TeamType::Neutra;
  Ref<Collider> displayCollider;  // the one that counts for hits and contacts
  Ref<SceneObject> ShootPoint;
  Ref<SceneObject> outLine;  // shown for elites
  std::vector<Ref<RangedWeapon>> rangedWeapon;
  std::vector<Ref<RangedWeapon>> rangedWeaponEx;  // switched by attributes
  std::vector<Ref<MeleeWeapon>> meleeWeapon;
  Ref<RangedWeapon> ninjaRangedWeapon;  // what a character fires for the hero
  float godTime = 0;                    // seconds of invincibility after a hit; -1 is for ever
  float BombRate = 1;
  float LaserRate = 1;
  float DomainRate = 1;
  bool isDeadDestroy = true;
  bool isShowByEliteMode = false;
  bool isShowByChapterMode = false;

  // Found or made at set-up.
  const BioSetting* config = nullptr;
  int id = 0;
  std::shared_ptr<AttrTypeGroup> attr;
  AttrMap MapAttrExt;
  Ref<Fsm2d> fsm;
  Ref<BioAnimation> ani;
  Ref<Seeker> seeker;
  Ref<AimRay> ray;
  Ref<BioBar> bar;
  Ref<SceneObject> tipArrow;
  Ref<SceneObject> Filp;  // the sign of its x scale is the way the creature looks
  std::string weaponAniNameEnd;
  float oneKillRate = 1;
  float level = 0;
  int MoveMode = 0;

  // How it came to be.
  bool isElite = false;
  bool isCopy = false;
  bool isSubBio = false;  // split off another at its death
  bool isMaker = false;   // summoned
  bool isFrog = false;
  float frogSize = 0;
  std::vector<Ref<Bio>> subChildList;
  std::vector<DropGroup> dropIDList;
  int displayDropNum = 0;

  // What it is doing.
  Ref<Bio> target;
  Vec2 endAimPos;
  bool visibleTarget = false;
  bool isAtking = false;
  bool isAiming = false;
  bool isFlashing = false;  // teleporting: it can neither be targeted nor touch
  bool isFreeze = false;
  bool isOpenShiled = false;
  bool isOpenDooring = false;
  bool isWaterSurface = false;
  bool isUse = false;
  bool isDead = false;
  Ref<Bio> murderer;
  float curGodTime = 0;
  int curJumpNum = 0;

 protected:
  // Takes over `oldAttr` if there is one. False when the creature has no row.
  bool InitConfig(std::shared_ptr<AttrTypeGroup> oldAttr);
  // Makes its widgets from the templates of these names, and readies its weapons and its drops.
  void InitBio(std::string_view followBarName, std::string_view tipArrowName);
  void OnUpdate() override;

  // A copy of "gameother/<name>.prefab"; null if that is missing.
  static SceneObject* MakePart(std::string_view name, SceneObject* parent);

 private:
  // Caught in a web. Both times are seconds left.
  struct Stuck {
    bool isStuck = false;
    float curStucktime = 0;
    float curStucktimeCd = 0;
  };

  // Bio.cpp: the frame.
  void UpdateMovement();
  void UpdateScale();
  void UpdateHeroAbilities();
  void CheckRangedWeaponEx();

  // BioFreezing.cpp
  void CheckStuck();
  void DelayFrozen();
  void ShowDebuffNode(DebuffType buff, bool isShow) const;

  // BioContact.cpp
  void Bump(Bio& hero);

  // BioSetUp.cpp
  void OnCreate() override;
  // Whether its row names creatures that it splits into at its death.
  bool HasDeathSplit() const;
  void OnDestroy() override;
  void AdoptGroup(std::shared_ptr<AttrTypeGroup> group);
  void ApplyRow();
  void InitPassDifficulty();
  void InitDeathSplit();
  void InitCopy();
  void FillHealth();
  void ApplyMapAttributes();
  bool CanBeElite() const;
  void InitBar(std::string_view name);
  void InitWeapons();
  void InitShadow();
  void InitTipArrow(std::string_view name);

  // BioHealth.cpp
  void TakeMiss(const Calc::HurtInfo& info);
  void TakeHurt(Calc::HurtInfo info);
  void TakeHeal(const Calc::HurtInfo& info);
  void ReflectHurt(const Calc::HurtInfo& info);
  void SaveHealth() const;
  void NoteDeath(Bio* killer);
  void BeginDeath();
  void Burst();
  void RunDropStep();
  bool ReleaseDrops();
  void SbowDeathSplit();
  void RewardMurderer();
  void CloseAllTimer();

  // BioSkills.cpp
  void CheckShield();

  Combo combo_;
  DeathDrops drops_;
  Stuck stuck_;
  int landingFreeze_ = 0;  // the listener that waits for the landing, or 0
  bool isDropDue_ = false;
};

}  // namespace moonleaf
