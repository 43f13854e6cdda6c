/*
 * Derives the final battle numbers from the attributes of one or two creatures. GetHurt joins most
 * of the damage rules: attack less defence, times the amendment and a possible crit, with a lower
 * limit. The other functions give intervals, speeds, chances, healing and rewards. Nothing is
 * stored between calls, but the functions that roll or draw advance the shared game random
 * generator, so their number and order affect later results.
 */
#include "battle/combat/Calc.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/combat/Skill.h"
#include "battle/creature/Player.h"
#include "battle/globals/Globals.h"
#include "battle/scene/Room.h"
#include "battle/scene/RunState.h"
#include "engine/core/Random.h"
#include "framework/camera/CameraAdapter.h"

namespace moonleaf {
namespace {

constexpr float kLeastDamageShare = 0.1f;  // of the attack, whatever the defence

// Of two attributes, the one that goes with a kind.
float For(AtkType kind, const AttrType& melee, const AttrType& ranged) {
  return kind == AtkType::melee ? melee.Val() : kind == AtkType::ranged ? ranged.Val() : 0;
}

// Whatever is not on the ground counts as air.
float For(PlatformType kind, const AttrType& ground, const AttrType& air) {
  return kind == PlatformType::ground ? ground.Val() : air.Val();
}

// A target that is neither normal nor boss, such as the player, gets 0.
float For(BioType kind, const AttrType& normal, const AttrType& boss) {
  return kind == BioType::normal ? normal.Val() : kind == BioType::boss ? boss.Val() : 0;
}

float SkillBonus(int id, const Bio* fire, const Bio* target) {
  const SkillPtr skill = Skill::Active(id, fire, target);
  return skill ? skill->config.Param1 : 0;
}

// The hero's skills can slow the monsters' attacks.
float AttackRate(const Bio& bio) {
  if (!bio.IsMonster() || !Globals::gameScene) return 1;
  // Negative bonuses slow the attacks: a sum of -0.2 gives a rate of 0.8, which stretches 2
  // seconds to 2.5.
  return 1 + Globals::gameScene->run.curPlayerAttr->EnemyAttackSpeed.Val() +
         SkillBonus(SkillId::kNumb, nullptr, &bio);
}

// A rate of 0 gives a wait without end, rather than a division by zero.
float Divided(float seconds, float rate) { return rate == 0 ? kMaxFloat : seconds / rate; }

float SlowOf(const Bio& bio, int skillId) {
  const SkillPtr effect = bio.attr->FindBuff(skillId);
  return effect ? effect->config.Param2 : 0;
}

// These bonuses come on top of an amendment that is already clamped, so the result may exceed 10.
// The combo counts for bullets only, and damage from a buff goes without the kindling bonus.
float WithHeroSkills(float amend, const Bio& hero, const Bio& target, HurtType ht,
                     bool isFromBuff) {
  amend += SkillBonus(SkillId::kComposure, &hero, &target);
  if (ht == HurtType::bullet && Skill::Active(SkillId::kCombo, &hero, &target)) {
    amend += hero.ComboBonus();
  }
  return isFromBuff ? amend : amend + SkillBonus(SkillId::kKindling, &hero, &target);
}

}  // namespace

Calc::HurtInfo Calc::HurtInfo::ForcedHeal(Bio* fire, Bio& target, float amount) {
  HurtInfo heal{.fire = fire, .target = target, .isHurt = false, .isForce = true};
  heal.SetAmount(amount);
  return heal;
}

void Calc::HurtInfo::SetAmount(float amount) {
  realVal = amount;
  // An amount of 12.7 keeps 12.7 in realVal and gives 12 here.
  value = FloorToInt(amount);
}

Calc::HurtInfo Calc::GetHurt(Bio* fire, Bio* target, AtkType at, HurtType ht) {
  return GetHurt(fire, target, at, ht, {});
}

// Both rolls are made even where the rules forbid their outcome.
Calc::HurtInfo Calc::GetHurt(Bio* fire, Bio* target, AtkType at, HurtType ht, HurtRules rules) {
  HurtInfo info{.fire = fire, .target = target};
  if (!info.fire || !info.target) return info;
  const float attack = GetFinalAtk(*fire, *target);
  const float defense = GetFinalDef(*target, at);
  float amend = GetHurtAmend(*fire, *target, at);
  if (fire->bt == BioType::player)
    amend = WithHeroSkills(amend, *fire, *target, ht, rules.isFromBuff);

  // The roll comes before the rule, so forbidding the outcome does not shift the random sequence.
  // A one-kill that stands skips the crit roll.
  info.isOneKill = IsOneKill(*fire, *target) && !rules.noOneKill;
  info.isCrit = !info.isOneKill && IsCrit(*fire) && !rules.noCrit;
  const float multiplier = info.isCrit ? fire->attr->CritDamage.Val() : 1;
  const float amount = info.isOneKill ? kMaxFloat : amend * ((attack - defense) * multiplier);
  // Attack 100, defence 40, amendment 1.5 and a crit of 2 give 180. With defence 95 and no crit
  // the 7.5 is raised to 10, a tenth of the attack. This also keeps a defence above the attack
  // from giving negative damage.
  info.SetAmount(std::max(amount, kLeastDamageShare * attack));
  return info;
}

float Calc::GetFinalHpMax(const Bio* bio) {
  // 105 health with a bonus of 0.15 is 120.75, rounded down to 120.
  return bio ? std::floor(bio->attr->Hp.Val() * (1 + bio->attr->HpPercent.Val())) : 0;
}

float Calc::GetFinalAttackInterval(const Bio& bio) {
  const AttrTypeGroup& a = *bio.attr;
  const float drawn = Random::Game().Range(a.MinAttackInterval.Val(), a.MaxAttackInterval.Val());
  const float own = Divided(drawn, (a.AttackSpeed.Val() + 1) * a.SpeedFactor);
  // A drawn 2 seconds with attack speed 0.25 and a weapon factor of 1.6 becomes 2 / 2 = 1 second.
  // The clamp turns the endless wait of a zero rate into 100 seconds.
  return std::clamp(Divided(own, AttackRate(bio)), 0.01f, 100.0f);
}

// Unlike later intervals, the first ignores attack speed and the weapon's factor and is not
// clamped, so a zero rate really gives an endless wait.
float Calc::GetFinalFirstAttackInterval(const Bio& bio) {
  const AttrTypeGroup& a = *bio.attr;
  return Divided(
      Random::Game().Range(a.FirstMinAttackInterval.Val(), a.FirstMaxAttackInterval.Val()),
      AttackRate(bio));
}

float Calc::GetFinalBulletInitialSpeed(const Bio& fire, const Bio* target) {
  const float byTarget = target ? target->attr->EnemyBulletSpeed.Val() : 0;
  // The target has a say in the speed of bullets fired at it: 300 with a bonus of 0.2 and a
  // target's -0.1 gives 330.
  return fire.attr->BulletInitialSpeed.Val() * (fire.attr->BulletSpeed.Val() + 1 + byTarget);
}

float Calc::GetFinalMovingSpeed(const Bio& bio) {
  const GameScene* scene = Globals::gameScene.Get();
  if (!scene || !CurRoom().curPlayer) return 0;
  const float byHero = bio.IsMonster() ? scene->run.curPlayerAttr->EnemySpeed.Val() : 0;
  // All shares add up before they multiply, and an effect slows only if its parameter is negative:
  // 0.1 and -0.4 leave 0.7 of the speed. Below zero the creature stands still instead of moving
  // backwards.
  const float factor = 1 + bio.attr->MovingSpeedPercent.Val() + byHero +
                       SlowOf(bio, SkillId::kFrost) + SlowOf(bio, SkillId::kIceOrb);
  return std::max(0.0f, factor) * bio.attr->MovingSpeed.Val() / CameraAdapter::pixelsToUnits;
}

// The bonuses go by what the target is, not by how it is attacked.
float Calc::GetFinalAtk(const Bio& fire, const Bio& target) {
  const AttrTypeGroup& a = *fire.attr;
  const float flat = a.Attack.Val() + For(target.pt, a.GroundAttack, a.AirAttack) +
                     For(target.at, a.MeleeAttack, a.LongAttack) +
                     For(target.bt, a.MonsterAttack, a.BossAttack);
  const float share = a.AttackPercent.Val() +
                      For(target.pt, a.GroundAttackPercent, a.AirAttackPercent) +
                      For(target.at, a.MeleeAttackPercent, a.LongAttackPercent) +
                      For(target.bt, a.MonsterAttackPercent, a.BossAttackPercent) +
                      SkillBonus(SkillId::kWither, nullptr, &fire);
  // Flat bonuses are summed first and shares applied once: (100 + 20) * (1 + 0.1 + 0.2) = 156.
  return std::floor(flat * (1 + share));
}

// Here the kind of the incoming attack picks the bonuses, whereas GetFinalAtk goes by the target's
// own kind.
float Calc::GetFinalDef(const Bio& target, AtkType at) {
  const AttrTypeGroup& t = *target.attr;
  const float flat = t.Defense.Val() + For(at, t.MeleeDefense, t.LongDefense);
  const float share = t.DefensePercent.Val() + For(at, t.MeleeDefensePercent, t.LongDefensePercent);
  return std::floor(flat * (1 + share));
}

float Calc::GetFinalIncreasedDamage(const Bio& fire, const Bio& target, AtkType at) {
  const AttrTypeGroup& a = *fire.attr;
  return a.IncreasedDamage.Val() + For(target.pt, a.GroundIncreasedDamage, a.AirIncreasedDamage) +
         For(at, a.MeleeIncreasedDamage, a.LongIncreasedDamage);
}

float Calc::GetFinalResistance(const Bio& target, AtkType at) {
  const AttrTypeGroup& t = *target.attr;
  // HitDamagePercent works as extra melee resistance and HiddenDamagePercent as extra ranged
  // resistance.
  return t.Resistance.Val() + For(at, t.MeleeResistance, t.LongResistance) +
         For(at, t.HitDamagePercent, t.HiddenDamagePercent);
}

float Calc::GetHurtAmend(const Bio& fire, const Bio& target, AtkType at) {
  // Increases and resistances offset each other before they multiply: 0.3 against 0.5 gives 0.8.
  // Resistance alone can't bring the factor below 0.1.
  return std::clamp(1 + GetFinalIncreasedDamage(fire, target, at) - GetFinalResistance(target, at),
                    0.1f, 10.0f);
}

float Calc::GetFinHitBack(const Bio& fire, const Bio& target) {
  const float pixels = fire.attr->BulletKnockback.Val() - target.attr->BulletResistance.Val();
  // Resistance above the knockback gives 0, so a target is never pulled towards the attacker.
  return std::max(0.0f, pixels / CameraAdapter::pixelsToUnits);
}

float Calc::GetHit(const Bio& fire, const Bio& target) {
  // At least one attack in five can hit: 1 against a dodge of 0.95 is raised from 0.05 to 0.2.
  return std::clamp(fire.attr->Hit.Val() - target.attr->Dodge.Val(), 0.2f, 1.0f);
}

bool Calc::IsHit(const Bio& fire, const Bio& target) {
  return Random::Game().Roll(GetHit(fire, target));
}

float Calc::GetCrit(const Bio& fire) { return fire.attr->Crit.Val(); }
bool Calc::IsCrit(const Bio& fire) { return Random::Game().Roll(GetCrit(fire)); }
float Calc::GetOneKill(const Bio& fire) { return fire.attr->OneKill.Val() * fire.oneKillRate; }

bool Calc::IsOneKill(const Bio& fire, const Bio& target) {
  // The roll is made for other targets too, though only a normal one can be killed this way.
  return Random::Game().Roll(GetOneKill(fire)) && target.bt == BioType::normal;
}

float Calc::GetKIllResponse(const Bio& fire) {
  return std::floor(GetFinalHpMax(&fire) * fire.attr->KIllResponsePercent.Val());
}

int Calc::GetFinalCoinDrop(const Bio& player, float dropNum) {
  // The fraction is dropped: 10 coins with a bonus of 0.25 make 12.
  return FloorToInt((1 + player.attr->CoinDrop.Val()) * dropNum);
}

int Calc::GetFinalUserExp(const Bio& player, float exp) {
  return FloorToInt((1 + player.attr->SettlementExp.Val()) * exp);
}

float Calc::GetLevelUpCureHp(const Bio& player) {
  return GetFinalHpMax(&player) * player.attr->UpgradeHealPercent.Val();
}

float Calc::GetClearPassCureHp(const Bio& player) {
  // A fixed amount plus a share of full health, not of missing health: 20 and 0.05 of 300 heal 35.
  return player.attr->RoomHeal.Val() + player.attr->RoomHealPercent.Val() * GetFinalHpMax(&player);
}

float Calc::GetFinalCrueHp(const Bio& bio, float crueHp) {
  return (1 + bio.attr->HealEffetPercent.Val()) * crueHp;
}

}  // namespace moonleaf
