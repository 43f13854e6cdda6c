// The pause and exit panels, and the short countdown that resumes play.
#pragma once

#include "battle/scene/GameScene.h"

namespace moonleaf {

class PauseMenu : Collaborator {
 public:
  using Collaborator::Collaborator;

  // Hides the way home during the player's first run.
  void Init();
  // Each frame of a loaded room.
  void PauseCoolUIUpdate();
  bool HoldsControl() const { return AnyShown({PauseUI, PauseCoolUI}); }

  void Pause();

  // Set in the scene.
  Ref<SceneObject> PauseUI;
  Ref<SceneObject> PauseCoolUI;
};

}  // namespace moonleaf
