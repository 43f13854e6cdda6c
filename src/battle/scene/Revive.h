// The hero's death, and the ways back from it.
#pragma once

#include "battle/scene/GameScene.h"

namespace moonleaf {

class Revive : Collaborator {
 public:
  using Collaborator::Collaborator;

  // At the moment of death, so that a restart cannot undo it.
  void NoteDeath();
  // At the end of the death animation: offers a revive, or ends the run.
  void HandleDeath();
  // The server's answer to a paid revive.
  void Answer(bool isSucc);

  int reviveNum = 1;
  bool isHasDead = false;  // the run was resumed with the hero dead
};

}  // namespace moonleaf
