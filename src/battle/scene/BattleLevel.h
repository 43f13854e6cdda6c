// The run's own level and its experience bar.
#pragma once

#include "battle/scene/GameScene.h"

namespace moonleaf {

class BattleLevel : Collaborator {
 public:
  using Collaborator::Collaborator;

  // Restores level and experience, and sets the bar to them.
  void Restore();
  // Stores it, but leaves the bar alone.
  void AddExp(int amount);
  // Each frame.
  void UpdateTexts();

  // Moves the bar to the current experience, levelling up on the way.
  void UpdatePlayerBar();
  void PlayLevelBarAni();
};

}  // namespace moonleaf
