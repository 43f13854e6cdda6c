// The hero's death, and the ways back from it.
#pragma once

#include "battle/scene/GameScene.h"

namespace moonleaf {

class Revive : Collaborator {
 public:
  using Collaborator::Collaborator;

  // Restores the revives left, of which the player's first run has none, and a pending death.
  void Restore();
  // Each frame of a loaded room.
  void ReviveUIUpdate();
  bool HoldsControl() const { return AnyShown({ReviveUI}); }

  // At the moment of death, so that a restart cannot undo it.
  void NoteDeath();
  // At the end of the death animation: offers a revive, or ends the run.
  void HandleDeath();
  // The server's answer to a paid revive.
  void Answer(bool isSucc);

  int reviveNum = 1;
  bool isHasDead = false;  // the run was resumed with the hero dead

  Ref<SceneObject> ReviveUI;
};

}  // namespace moonleaf
