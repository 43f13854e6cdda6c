// The damage bonus that grows while the hero keeps hitting the same target.
#pragma once

#include <string>
#include <vector>

#include "battle/combat/CombatTypes.h"
#include "engine/core/Object.h"

namespace moonleaf {

class Combo {
 public:
  // In each frame. It stands still while the hero has no target.
  void Check(const Bio& hero);
  void CountHit(const Bio& target);
  float Bonus() const { return comboCurAddVal; }

 private:
  struct HurtCombo {
    std::string key;  // the guid of the target's attributes
    float time = 0;   // seconds left
    float num = 0;    // hits in a row
  };

  HurtCombo* Find(const Bio& target);
  void SwitchTo(Bio& target);

  std::vector<HurtCombo> comboList;
  Ref<Bio> curComboTarget;
  float comboTime = 1;
  float comboAddVal = 0;
  float comboAddMaxVal = 0;
  float comboCurAddVal = 0;
};

}  // namespace moonleaf
