/*
 * Keeps one hit count and one clock per struck target, keyed by guid, and turns the count into a
 * capped bonus. Check runs the clocks down and follows the hero's target, while CountHit refills
 * the clock of the target struck. An entry whose clock runs out is erased, and the bonus goes back
 * to 0 with it.
 */
#include "battle/creature/Combo.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/combat/Skill.h"
#include "battle/creature/Bio.h"
#include "engine/core/Time.h"

namespace moonleaf {

void Combo::Check(const Bio& hero) {
  Bio* target = hero.target.Get();
  if (!target) return;
  if (const SkillPtr skill = Skill::Active(SkillId::kCombo, &hero, target)) {
    comboAddVal = skill->config.Param1;
    comboAddMaxVal = skill->config.Param2;
    comboTime = skill->config.Param3;
  }
  if (curComboTarget.Get() != target) SwitchTo(*target);

  for (HurtCombo& combo : comboList) combo.time -= Time::Delta();
  const auto isOver = [](const HurtCombo& combo) { return combo.time <= 0; };
  if (std::erase_if(comboList, isOver) > 0) comboCurAddVal = 0;
}

void Combo::CountHit(const Bio& target) {
  HurtCombo* combo = Find(target);
  if (!combo) combo = &comboList.emplace_back(HurtCombo{.key = target.attr->guid});
  combo->num += 1;
  combo->time = comboTime;
  // With 0.05 a hit and a cap of 0.2, the third hit gives 0.15 and the fifth is held at 0.2.
  comboCurAddVal = std::min(comboAddVal * combo->num, comboAddMaxVal);
}

Combo::HurtCombo* Combo::Find(const Bio& target) {
  const auto found = std::ranges::find(comboList, target.attr->guid, &HurtCombo::key);
  return found == comboList.end() ? nullptr : &*found;
}

void Combo::SwitchTo(Bio& target) {
  // The zero time lets the erase that follows in Check drop this entry, so coming back to a target
  // starts a new count.
  if (HurtCombo* combo = Find(target)) combo->time = combo->num = 0;
  comboCurAddVal = 0;
  curComboTarget = target;
}

}  // namespace moonleaf
