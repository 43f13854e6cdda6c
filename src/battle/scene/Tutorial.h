// The guide of chapter 0, which teaches the controls step by step.
#pragma once

#include "battle/scene/GameScene.h"

namespace moonleaf {

class Tutorial : Collaborator {
 public:
  using Collaborator::Collaborator;

  // Opens the first step.
  void Begin();

  // The hero has touched a trigger, which may be a mark that opens or closes a step.
  void Touch(Collider& trigger);
  void TryNoviceNext();

  bool hasAirJump = true;
};

}  // namespace moonleaf
