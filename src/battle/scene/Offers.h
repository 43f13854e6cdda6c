// The panels of skill cards: at the awakening, at a level-up and at the healer.
#pragma once

#include "battle/scene/GameScene.h"

namespace moonleaf {

class Offers : Collaborator {
 public:
  using Collaborator::Collaborator;

  // Opens the offer that is due, if any.
  void TryShowWakeUI();
};

}  // namespace moonleaf
