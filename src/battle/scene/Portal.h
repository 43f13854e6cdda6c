// The end of a room: its clearing, the portal, and the way to the next one.
#pragma once

#include "battle/scene/GameScene.h"

namespace moonleaf {

class Portal : Collaborator {
 public:
  using Collaborator::Collaborator;

  // The heal that clearing a room gives.
  void BindSkill(bool isLearnFirst);
  // The hero has touched the portal.
  void PlayADGotoNextPass();
};

}  // namespace moonleaf
