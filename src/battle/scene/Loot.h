// What the room's monsters leave behind, and the items that the run has won.
#pragma once

#include <vector>

#include "battle/scene/Drops.h"
#include "battle/scene/GameScene.h"

namespace moonleaf {

class DropCoin;
class Template;

class Loot : Collaborator {
 public:
  using Collaborator::Collaborator;

  // Throws the pick-up of a reward from the character in use.
  void ShowDropAni(int id, int count);
  void SavedDropList() const;

  // Set in the scene.
  std::shared_ptr<Template> coin;
  std::shared_ptr<Template> prop;
  std::shared_ptr<Template> love;
  std::shared_ptr<Template> score;
  Ref<SceneObject> coinParent;
  Ref<SceneObject> equipParent;

  KillYield normal{{2, 5}, {1, 1}, {1, 1}};
  KillYield boss{{2, 5}, {2, 5}, {2, 5}};
  std::vector<DropLoveInfo> dropLoveInfoList;

  int curPassDropCoin = 0;                 // credited by this room's kills, not yet banked
  std::vector<Ref<DropCoin>> curDropCoin;  // the coins and items that lie in the room
  int allDropNum = 0;                      // how many of them the room will have had
  int allDropBombNum = 0;                  // how many were collected
  std::vector<DropGroup> curDrop;          // the run's items
};

}  // namespace moonleaf
