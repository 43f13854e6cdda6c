// The pause and exit panels, and the short countdown that resumes play.
#pragma once

#include "battle/scene/GameScene.h"

namespace moonleaf {

class PauseMenu : Collaborator {
 public:
  using Collaborator::Collaborator;

  void Pause();
};

}  // namespace moonleaf
