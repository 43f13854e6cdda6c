// A skill that the hero has learned or is offered, or the effect of one on a creature.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "battle/combat/CombatTypes.h"
#include "battle/combat/Ids.h"
#include "framework/settings/Settings.h"

namespace moonleaf {

class Skill {
 public:
  // Their effect replaces a monster's usual death burst.
  static constexpr std::array DeadAniSkill{SkillId::kDeathFreeze, SkillId::kDeathBurn};

  // The Type column.
  static constexpr int kOrdinary = 0;
  static constexpr int kUltimate = 4;

  // Null for an id without a row.
  static SkillPtr FromId(int id);
  // The hero's skill with that id; null if it has not been learned, or there is no battle.
  static SkillPtr Learned(int id);
  // The same, but only while its condition holds.
  static SkillPtr Active(int id, const Bio* fire, const Bio* target);
  explicit Skill(const NinjutsuSetting& row);

  int Id() const { return config.Id; }

  // Whether the skill's condition holds. Either creature may be null.
  bool IsOk(const Bio* fire, const Bio* target) const;
  // The effects that the creature is under, as far as their ids are listed.
  static std::vector<SkillPtr> GetConditionSkill(const Bio* bio, std::span<const int> idList);

  const NinjutsuSetting& config;
  const NinjutsuConditionsSetting* const confugConditions;
  const AttrMap attr;
};

}  // namespace moonleaf
