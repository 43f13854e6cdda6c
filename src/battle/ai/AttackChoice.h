// Which weapons a monster's next attack uses. With the row's Skill "0" the ranged weapons take
// turns; otherwise one of the groups "0-1#3|2#1" (weapons, then a weight) is drawn. Melee weapons
// always take turns.
#pragma once

#include <string_view>
#include <vector>

namespace moonleaf {

class AttackChoice {
 public:
  AttackChoice() = default;
  explicit AttackChoice(std::string_view skill);

  std::vector<int> GetAtkIndex() const;
  void UpdateIndex(int rangedCount, int meleeCount);

  int curAtkIndex = 0;  // stays 0 where there are groups
  int curMeleeAtkIndex = 0;

 private:
  struct Group {
    std::vector<int> weapons;
    int weight = 0;
  };

  std::vector<Group> groups_;
  int totalWeight = 0;
  int curAtkIndexWeightNum = 0;
};

}  // namespace moonleaf
