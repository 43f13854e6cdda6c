/*
 * Keeps one choice of weapons steady until UpdateIndex moves it on, so that moving and firing get
 * the same answer from GetAtkIndex. For this the roll is stored and not thrown anew on each call.
 */
#include "battle/ai/AttackChoice.h"

#include "battle/combat/WeightedDraw.h"
#include "framework/settings/TableText.h"

namespace moonleaf {
namespace {

// With 3 weapons the turns go 0, 1, 2, 0; with none the result is 0.
int NextTurn(int index, int count) { return index < count - 1 ? index + 1 : 0; }

}  // namespace

AttackChoice::AttackChoice(std::string_view skill) {
  if (skill == "0") return;
  for (const auto& [weapons, weight] : TableText::WeightedEntries(skill)) {
    // "0-1#3|2#1" gives the group {0, 1} with weight 3 and {2} with weight 1, so the total is 4.
    groups_.push_back({TableText::Ints(weapons, '-'), weight});
    totalWeight += weight;
  }
  curAtkIndexWeightNum = RollWeight(totalWeight);
}

std::vector<int> AttackChoice::GetAtkIndex() const {
  if (groups_.empty()) return {curAtkIndex};
  const Group* group = PickByRoll(groups_, curAtkIndexWeightNum, &Group::weight);
  return group ? group->weapons : std::vector<int>{};
}

void AttackChoice::UpdateIndex(int rangedCount, int meleeCount) {
  if (groups_.empty()) {
    curAtkIndex = NextTurn(curAtkIndex, rangedCount);
  } else {
    curAtkIndexWeightNum = RollWeight(totalWeight);
  }
  curMeleeAtkIndex = NextTurn(curMeleeAtkIndex, meleeCount);
}

}  // namespace moonleaf
