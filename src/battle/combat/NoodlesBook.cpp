/*
 * Parses a weighted list, settles the roll and keeps the one attribute it picks, all within the
 * constructor.
 */
#include "battle/combat/NoodlesBook.h"

#include "battle/combat/WeightedDraw.h"
#include "framework/log/Log.h"
#include "framework/settings/TableText.h"

namespace moonleaf {

NoodlesBook::NoodlesBook(int levelID, std::string effect, int ranNum)
    : ranNum(ranNum), effect(std::move(effect)), levelID(levelID) {
  // The parameter has been moved from by now, so the member is read.
  Log::Info("effect: " + this->effect);
  Init();
}

void NoodlesBook::Init() {
  int totalWeight = 0;
  for (const auto& [candidate, weight] : TableText::WeightedEntries(effect)) {
    const std::vector<float> parts = TableText::Floats(candidate, '-');
    if (parts.size() < 2) continue;
    attrAll.Set(ToInt(parts[0]), parts[1]);
    attrWeight.Set(ToInt(parts[0]), weight);
    totalWeight += weight;
  }
  const int id = GetRandWeightSkill(totalWeight);
  if (const float* value = attrAll.Find(id)) attr.Set(id, *value);
}

int NoodlesBook::GetRandWeightSkill(int totalWeight) {
  // A roll passed in is kept, which lets a saved bonus be rebuilt.
  if (ranNum == kNotRolled) ranNum = RollWeight(totalWeight);
  // With weights 30 and 70, rolls 0 to 30 pick the first entry and 31 to 100 the second.
  const auto* picked = PickByRoll(attrWeight, ranNum, [](const auto& it) { return it.second; });
  return picked ? picked->first : -1;
}

}  // namespace moonleaf
