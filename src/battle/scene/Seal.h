// The seal scroll, which sells the hero an ultimate skill.
#pragma once

#include "battle/scene/GameScene.h"

namespace moonleaf {

class Seal : Collaborator {
 public:
  using Collaborator::Collaborator;

  void ShowSealUI();
};

}  // namespace moonleaf
