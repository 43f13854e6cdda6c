// The run's own level and its experience bar.
#pragma once

#include "battle/scene/GameScene.h"

namespace moonleaf {

class BattleLevel : Collaborator {
 public:
  using Collaborator::Collaborator;

  // Moves the bar to the current experience, levelling up on the way.
  void UpdatePlayerBar();
  void PlayLevelBarAni();
};

}  // namespace moonleaf
