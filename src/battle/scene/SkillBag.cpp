#include "battle/scene/SkillBag.h"

#include "battle/combat/Skill.h"

namespace moonleaf {

SkillPtr SkillBag::FindCurSkill(int id) const {
  const auto found = std::ranges::find(curSkillBag, id, &Skill::Id);
  return found == curSkillBag.end() ? nullptr : *found;
}

}  // namespace moonleaf
