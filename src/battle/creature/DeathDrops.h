// What a creature leaves behind. It is drawn when the creature is set up, so that the room knows
// how many pick-ups to wait for.
#pragma once

#include <optional>

#include "battle/combat/CombatTypes.h"
#include "battle/scene/Drops.h"

namespace moonleaf {

class GameScene;

class DeathDrops {
 public:
  void InitKillValue(const Bio& bio, const GameScene& scene);
  // Gives the number of coins and items that it will throw.
  int CalcMakeDeadItem(const Bio& bio, const GameScene& scene);
  // Makes the pick-ups and throws them.
  void MakeDeadItem(Bio& bio, GameScene& scene) const;

  int killCoin = 0;  // credited to the room, however many coins show

 private:
  void ThrowCoinsAndItems(const Bio& bio, GameScene& scene) const;
  void ReleaseHeart(Bio& bio, GameScene& scene) const;
  void ThrowScores(const Bio& bio, GameScene& scene) const;

  int displayCoinNum = 0;
  int displayScoreNum = 0;
  std::optional<DropLoveInfo> dropLoveInfo;
};

}  // namespace moonleaf
