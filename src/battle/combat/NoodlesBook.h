// A bonus from the noodle shop: one attribute, drawn by weight from a list such as
// "201-5#30|603-0.05#70". The same list and the same roll give the same bonus again.
#pragma once

#include <string>

#include "battle/combat/CombatTypes.h"

namespace moonleaf {

class NoodlesBook {
 public:
  static constexpr int kNotRolled = -1;

  NoodlesBook(int levelID, std::string effect, int ranNum = kNotRolled);

  int ranNum;
  std::string effect;
  int levelID;   // the room's row
  AttrMap attr;  // the bonus; empty if the roll picked nothing
  OrderedMap<int, int> attrWeight;
  AttrMap attrAll;

 private:
  void Init();
  int GetRandWeightSkill(int totalWeight);
};

}  // namespace moonleaf
