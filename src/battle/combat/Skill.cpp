/*
 * Builds skills from settings rows and decides whether their conditions hold. Active looks up a
 * learned skill and passes it through IsOk, which for the effect conditions asks GetConditionSkill
 * what the target is under.
 */
#include "battle/combat/Skill.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/combat/Calc.h"
#include "battle/creature/Bio.h"
#include "battle/globals/Globals.h"
#include "battle/scene/SkillBag.h"

namespace moonleaf {
namespace {

// The Condition column. Those from 2 to 4 each name a list of effects, one of which the target must
// be under.
constexpr int kAlways = 0;
constexpr int kFullHealth = 1;
constexpr int kFirstEffectList = 2;
constexpr int kLastEffectList = 4;

}  // namespace

SkillPtr Skill::FromId(int id) {
  const NinjutsuSetting* row = NinjutsuSettings::Get(id);
  return row ? std::make_shared<const Skill>(*row) : nullptr;
}

// Looks in the current battle's bag, unlike FromId, which makes a new object at each call.
SkillPtr Skill::Learned(int id) {
  return Globals::gameScene ? Globals::gameScene->skills.FindCurSkill(id) : nullptr;
}

SkillPtr Skill::Active(int id, const Bio* fire, const Bio* target) {
  const SkillPtr skill = Learned(id);
  return skill && skill->IsOk(fire, target) ? skill : nullptr;
}

// `config` is a reference, so the row must outlive the skill.
Skill::Skill(const NinjutsuSetting& row)
    : config(row),
      confugConditions(row.Condition == kAlways ? nullptr
                                                : NinjutsuConditionsSettings::Get(row.Condition)),
      attr(ReadAttrMap(row.effect)) {}

bool Skill::IsOk(const Bio* fire, const Bio* target) const {
  const int condition = config.Condition;
  if (condition == kAlways) return true;
  // The comparison is exact, so the smallest loss of health ends the condition.
  if (condition == kFullHealth) return fire && fire->attr->curHp == Calc::GetFinalHpMax(fire);
  // An unknown condition counts as not met.
  if (condition < kFirstEffectList || condition > kLastEffectList) return false;
  if (!confugConditions || !confugConditions->Param1) return false;
  // One listed effect is enough; a null target has none, so the condition fails.
  return !GetConditionSkill(target, *confugConditions->Param1).empty();
}

std::vector<SkillPtr> Skill::GetConditionSkill(const Bio* bio, std::span<const int> idList) {
  std::vector<SkillPtr> found;
  if (!bio) return found;
  for (const SkillPtr& effect : bio->attr->buff) {
    if (std::ranges::count(idList, effect->Id()) > 0) found.push_back(effect);
  }
  return found;
}

}  // namespace moonleaf
