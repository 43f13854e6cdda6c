// The combat formulas. `fire` is the attacker. Those that roll use the game's dice.
#pragma once

#include <string>

#include "battle/combat/CombatTypes.h"
#include "engine/core/Object.h"

namespace moonleaf {

class Calc {
 public:
  // A hurt or a heal on its way to Bio::TransformHP.
  struct HurtInfo {
    // A heal that invincibility does not stop.
    static HurtInfo ForcedHeal(Bio* fire, Bio& target, float amount);

    // Sets the exact amount, and the applied one to its floor.
    void SetAmount(float amount);

    Ref<Bio> fire;
    Ref<Bio> target;
    float realVal = 0;
    int value = 0;
    bool isOneKill = false;
    bool isCrit = false;
    bool isHit = true;
    bool isHurt = true;          // false for a heal
    bool isForce = false;        // passes invincibility, and does not restart it
    bool isReboundHurt = false;  // reflected, and never reflected again
    std::string battlefield;     // a note on where it came from
    float scaleText = 0.6f;      // of the floating number; 0 shows none
    std::string flyName;         // the picture beside a heal's number
  };

  struct HurtRules {
    bool noOneKill = false;
    bool noCrit = false;
    bool isFromBuff = false;
  };

  // Rolls for a one-kill and a critical hit, but not for a miss: that is IsHit. If either creature
  // is gone, the amount is 0.
  static HurtInfo GetHurt(Bio* fire, Bio* target, AtkType at, HurtType ht, HurtRules rules);
  static HurtInfo GetHurt(Bio* fire, Bio* target, AtkType at, HurtType ht);

  static float GetFinalHpMax(const Bio* bio);  // 0 for null
  static float GetFinalAttackInterval(const Bio& bio);
  static float GetFinalFirstAttackInterval(const Bio& bio);
  static float GetFinalBulletInitialSpeed(const Bio& fire, const Bio* target);  // pixels a second
  static float GetFinalMovingSpeed(const Bio& bio);                             // units a second

  static float GetFinalAtk(const Bio& fire, const Bio& target);
  static float GetFinalDef(const Bio& target, AtkType at);
  static float GetFinalIncreasedDamage(const Bio& fire, const Bio& target, AtkType at);
  static float GetFinalResistance(const Bio& target, AtkType at);
  static float GetHurtAmend(const Bio& fire, const Bio& target, AtkType at);
  static float GetFinHitBack(const Bio& fire, const Bio& target);  // units

  static float GetHit(const Bio& fire, const Bio& target);
  static bool IsHit(const Bio& fire, const Bio& target);
  static float GetCrit(const Bio& fire);
  static bool IsCrit(const Bio& fire);
  static float GetOneKill(const Bio& fire);
  static bool IsOneKill(const Bio& fire, const Bio& target);

  static float GetKIllResponse(const Bio& fire);
  static int GetFinalCoinDrop(const Bio& player, float dropNum);
  static int GetFinalUserExp(const Bio& player, float exp);
  static float GetLevelUpCureHp(const Bio& player);
  static float GetClearPassCureHp(const Bio& player);
  static float GetFinalCrueHp(const Bio& bio, float crueHp);
};

}  // namespace moonleaf
