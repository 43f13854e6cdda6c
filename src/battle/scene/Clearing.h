// The end of a room's fight: once its monsters are all dead, the hero is healed, the room's coins
// and experience are banked and stored, the portal opens and the pick-ups gather to the hero.
#pragma once

#include "battle/scene/GameScene.h"

namespace moonleaf {

class Clearing : Collaborator {
 public:
  using Collaborator::Collaborator;

  void InitRoom() { isShowCatEd_ = false; }
  // Each frame of a loaded room.
  void Update();
  // The heal that clearing a room gives.
  void BindSkill(bool isLearnFirst);

 private:
  void Clear();
  void BankRewards();

  bool isShowCatEd_ = false;  // the cat of the clearing has had its turn
};

}  // namespace moonleaf
