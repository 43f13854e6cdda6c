// What a bullet does to a creature that it touches, and where it goes from there.
#include "battle/combat/AttrTypeGroup.h"
#include "battle/combat/Skill.h"
#include "battle/creature/Bio.h"
#include "battle/globals/Globals.h"
#include "battle/weapons/Bullet.h"
#include "battle/weapons/Hits.h"
#include "battle/weapons/RangedWeapon.h"
#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "framework/util/SceneObjectPool.h"

namespace moonleaf {
namespace {

// Once for each of 0, 1, 2, ... that lies below `times`.
float Multiplied(float amount, float factor, float times) {
  // A fraction counts as a whole: 2.5 multiplies three times. Zero or less leaves the amount as it
  // is.
  for (float done = 0; done < times; ++done) amount *= factor;
  return amount;
}

// `passed` is the firer's pierces less those left. With Param1 at 2, the first pierce adds
// nothing, the second applies Param2 once, and any later one applies it Param3 times, however many
// have gone before.
float WithPierceBonus(float amount, const Bio& fire, int piercesLeft) {
  const SkillPtr skill = fire.FindSkillMax(AttrId::ArmorPiercing);
  if (!skill || (skill->Id() != SkillId::kPierce && skill->Id() != SkillId::kBowPierce)) {
    return amount;
  }
  const NinjutsuSetting& row = skill->config;
  const float passed = fire.attr->ArmorPiercing.Val() - static_cast<float>(piercesLeft);
  if (passed < row.Param1) return amount;
  return Multiplied(amount, row.Param2, passed == row.Param1 ? 1 : row.Param3);
}

float WithBounceBonus(float amount, const Bio& fire, int bouncesLeft) {
  const SkillPtr skill = fire.FindSkillMax(AttrId::Bounces);
  if (!skill || skill->Id() != SkillId::kRicochet) return amount;
  const float made = fire.attr->Bounces.Val() - static_cast<float>(bouncesLeft);
  // The first bounce earns nothing: with 3 bounces and 2 left, `made` is 1 and the factor is
  // applied 0 times. With 1 left it is applied once.
  return Multiplied(amount, skill->config.Param2, made - 1);
}

float WithWallBonus(float amount, const Bio& fire) {
  const SkillPtr skill = fire.FindSkillMax(AttrId::Rebound);
  if (!skill || skill->Id() != SkillId::kRebound) return amount;
  // The number of walls touched does not matter; one bounce is enough for all Param1
  // multiplications.
  return Multiplied(amount, skill->config.Param2, skill->config.Param1);
}

}  // namespace

void Bullet::OnTriggerEnter(Collider& other) {
  if (!Globals::gameScene || !flight_.isRun) return;
  Bio* bio = Bio::OfDisplayCollider(other);
  if (!bio || bio == bd.fire.Get() || bio->tt == nature_.team) return;
  // A bounced bullet starts out on top of the creature it leaves, so that contact is swallowed
  // once. Clearing `mother` lets a later return count as a hit.
  if (bio == flight_.mother.Get()) {
    flight_.mother = nullptr;
    return;
  }
  if (bio->isFlashing) return;

  // An invulnerable creature takes no damage, yet it uses up a pierce or a bounce, or ends the
  // bullet, like any other.
  if (bio->IsGod()) {
    FlashHurt(*bio);
    TouchBio();
  } else if (!bd.fire) {
    TouchBio();  // there is no attack left to hurt with
  } else if (nature_.isNinjaShuriken) {
    // No TouchBio here: the shuriken flies on through whatever it hurts, and spends no pierce.
    NinjaShurikenHurt(*bio);
  } else {
    NormalBulletHurt(*bio);
  }
}

void Bullet::NinjaShurikenHurt(Bio& bio) const {
  const auto percent =
      static_cast<float>(ComConfigSettings::Require(ConfigId::kNinjaShuriken).Param1);
  Calc::HurtInfo info{.fire = bd.fire, .target = bio, .isForce = true};
  info.SetAmount(percent / 100 * Calc::GetFinalAtk(*bd.fire, bio));
  info.battlefield = Format("{0} 发射 环境道具忍镖后对 {1} 造成伤害 {2}", bd.fire->Owner().Name(),
                            bio.Owner().Name(), info.value);
  bio.TransformHP(std::move(info));
}

void Bullet::NormalBulletHurt(Bio& bio) {
  Bio& fire = *bd.fire;
  Calc::HurtInfo info = Calc::GetHurt(&fire, &bio, AtkType::ranged, HurtType::bullet);
  info.isHit = Calc::IsHit(fire, bio);
  // This has to come before WithBonuses, which reads the counts that TouchBio lowers. It does not
  // depend on `isHit`, so a miss uses up the contact too.
  if (!bio.isDead) TouchBio();
  if (!bio.isDead && info.isHit) {
    Bio::Dash(fire, bio, Owner().Position(), false, bd.config->Bulletknockback);
    FlashHurt(bio);
  }

  info.SetAmount(WithBonuses(info.realVal));
  if (bd.rangedWeapon) {
    info.battlefield =
        Format("{0}使用{1}武器攻击, 对{2}造成伤害 {3} {4}", fire.Owner().Name(),
               bd.rangedWeapon->Owner().Name(), bio.Owner().Name(), info.value, Owner().Name());
  }
  if (const float stuck = bd.config->Stucktime; stuck > 0 && info.isHit) {
    bio.TryStuck(stuck, stuck + 1);
  }
  bio.TransformHP(std::move(info));
  fire.ComboAtk(bio);
  ApplyElements(bio);
}

// The counts of pierces and bounces include the one that this very hit has used up.
float Bullet::WithBonuses(float amount) const {
  const Bio& fire = *bd.fire;
  amount = WithPierceBonus(amount, fire, bd.bombNum);
  if (flight_.isRebound) amount = WithBounceBonus(amount, fire, bd.pongBioNum);
  if (flight_.isPonged) amount = WithWallBonus(amount, fire);
  // Only the original bullet gets the AttackFactor; a fork does without it.
  return flight_.isFork ? amount : amount * fire.attr->AttackFactor;
}

void Bullet::ApplyElements(Bio& bio) const {
  Bio& fire = *bd.fire;
  const auto apply = [&](const AttrType& element, int attrID) {
    // An element needs both a positive attribute and a skill that grants it; the strongest such
    // skill is performed.
    if (element.Val() <= 0) return;
    if (const SkillPtr skill = fire.FindSkillMax(attrID)) {
      bio.PerformSkill(&fire, skill, AtkType::ranged);
    }
  };
  apply(fire.attr->FireDamage, AttrId::FireDamage);
  apply(fire.attr->PoisonDamage, AttrId::PoisonDamage);
  apply(fire.attr->ThunderDamage, AttrId::ThunderDamage);
  if (fire.bt == BioType::player) bio.TryPerformSkill(SkillId::kFrost);
}

void Bullet::TouchBio() {
  // A bullet that has bounced off a creature no longer pierces. Until then, pierces and bounces
  // together make it fork, bounces alone make it bounce, and pierces alone let it pass through.
  const bool canPierce = bd.bombNum >= 1 && !flight_.isRebound;
  if (bd.pongBioNum >= 1) return canPierce ? Fork() : Bounce();
  if (canPierce) {
    --bd.bombNum;
    // Enters the target in `hitList`, so that homing does not choose it again after the pierce.
    DropTarget();
    return Bomb(false, false);
  }
  if (bd.bombNum <= 0) {
    // Falls below zero so that the last hit counts in WithBounceBonus: of 2 bounces, the hits
    // leave 1, 0 and -1, and the factor is applied 0, 1 and 2 times.
    --bd.pongBioNum;
    if (nature_.isDomain) return;
  }
  Bomb(false, true);
}

Bio* Bullet::NextInChain() const {
  const SkillPtr skill = bd.fire ? bd.fire->FindSkillMax(AttrId::Bounces) : nullptr;
  // The current target is left out. Without a bounce skill the reach is 0, though the hero, as
  // prey of the enemy team, is found at any distance.
  return GetNearBio(bd.target.Get(), skill ? skill->config.Param1 : 0, kClearance);
}

// It flies on, and a smaller one splits off towards the next creature.
void Bullet::Fork() {
  Bio* next = bd.fire ? NextInChain() : nullptr;
  // Spent whether or not there is a next creature, and before the fork copies the record, so the
  // fork gets the lowered count.
  --bd.bombNum;
  if (next) {
    bd.pool->Get(Owner().Position(), bd.lifeTime)->Require<Bullet>().StartAsFork(*this, *next);
    --bd.pongBioNum;
    FlashHurt(*next);
    Bomb(false, false);
  }
  // Cleared last, because StartAsFork reads it as the creature whose first contact the fork has to
  // ignore.
  bd.target = nullptr;
}

void Bullet::StartAsFork(const Bullet& parent, Bio& next) {
  constexpr float kForkScale = 0.5f;
  bd = parent.bd.Clone();
  bd.target = next;
  bd.pongBioNum = ToInt(bd.fire->attr->Bounces.Val());
  // Home returns at once without this flag, so a fork keeps a straight line towards `next`.
  bd.isFollow = false;
  nature_ = parent.nature_;
  Owner().SetLocalScale(Vec2(kForkScale));
  Face(next.GetPos());

  ResetData();
  // Set after ResetData, which prepares the flight for a new use. As `isRebound` is set, a fork
  // cannot pierce or fork again; it bounces or ends.
  flight_.isRun = flight_.isRebound = flight_.isFork = true;
  flight_.mother = parent.bd.target;
  // A fork starts as if it had finished speeding up: speed 5 with 2 a second over 3 seconds gives
  // 11.
  flight_.curSpeed = bd.speed + bd.acc * bd.accTime;
  Shooting();
  Dress();
}

void Bullet::Bounce() {
  Bio* next = NextInChain();
  if (!next) return Bomb(false, true);
  flight_.mother = std::exchange(bd.target, next);
  flight_.isRebound = true;
  --bd.pongBioNum;
  // The turn comes first, since Shooting takes the velocity from the heading.
  Face(next->GetPos());
  Shooting();
}

}  // namespace moonleaf
