/*
 * Answers a touch through a chain of lookups, each of which may end it: the hero, a living
 * opponent, the orb entry for ht, and the skill held in the bag. Damage then goes through
 * TransformHP and the skill's effect through PerformSkill. An opponent for whom IsGod holds only
 * flashes.
 */
#include "battle/weapons/BuffBall.h"

#include "battle/combat/Skill.h"
#include "battle/creature/Player.h"
#include "battle/globals/Globals.h"
#include "battle/scene/Room.h"
#include "battle/scene/SkillBag.h"
#include "battle/weapons/Hits.h"
#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {
namespace {

struct Orb {
  HurtType element;
  int skillId;
  std::string_view title;
};

constexpr Orb kOrbs[] = {{HurtType::ice, SkillId::kIceOrb, "环绕冰球术"},
                         {HurtType::fire, SkillId::kFireOrb, "环绕火球术"},
                         {HurtType::thunder, SkillId::kThunderOrb, "环绕电球术"}};

}  // namespace

void BuffBall::OnTriggerEnter(Collider& other) {
  Bio* hero = CurHero();
  Bio* victim = hero ? OpponentAt(other, hero->tt) : nullptr;
  if (!victim || victim->isDead) return;
  victim->IsGod() ? FlashHurt(*victim) : Hurt(*hero, *victim);
}

void BuffBall::Hurt(Bio& hero, Bio& victim) const {
  const Orb* orb = std::ranges::find(kOrbs, ht, &Orb::element);
  if (orb == std::end(kOrbs)) return;
  const SkillPtr skill = Globals::gameScene->skills.FindCurSkill(orb->skillId);
  // The damage scale and the effect come from the held skill, so without it the touch does
  // nothing.
  if (!skill) return;

  Calc::HurtInfo info =
      Calc::GetHurt(&hero, &victim, AtkType::ranged, ht, {.noOneKill = true, .noCrit = true});
  // Rounds down: 25 with Param4 0.5 gives 12.
  info.value = FloorToInt(info.realVal * skill->config.Param4);
  info.isForce = true;
  info.battlefield = Format("{0} 触碰到{1}{2}后对 {0} 造成伤害 {3}", victim.Owner().Name(),
                            orb->title, orb->skillId, info.value);
  victim.TransformHP(std::move(info));
  victim.PerformSkill(&hero, skill, AtkType::ranged);
}

}  // namespace moonleaf
