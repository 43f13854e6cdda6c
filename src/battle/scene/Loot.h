// What the room's monsters leave behind, and the items that the run has won.
#pragma once

#include <string_view>
#include <vector>

#include "battle/scene/Drops.h"
#include "battle/scene/GameScene.h"

namespace moonleaf {

class DropCoin;
class Template;
struct GameLevelsSetting;

class Loot : Collaborator {
 public:
  using Collaborator::Collaborator;

  void ReadDropList();
  // Takes away the pick-ups that the last room has left.
  void ClearRoom();
  void ReadRow(const GameLevelsSetting& row);
  // Draws the room's items, credits them to the run and deals them out to the monsters.
  void CheckBioDropItem();
  // Each frame once the room is cleared: sends the pick-ups to the hero when all have landed.
  void Gather();

  // Throws the pick-up of a reward from where its giver stands.
  void ShowDropAni(int id, int count, Vec2 origin);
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

 private:
  // A set of drops, of which at most one is drawn.
  struct DropInfo {
    int totalWeight = 0;
    std::vector<DropGroup> drop;
  };

  DropInfo ReadDropSet(std::string_view text) const;
  std::vector<DropGroup> DrawItems();
  void Credit(const DropGroup& drop);
  void HandOut(std::vector<DropGroup> queue) const;

  std::vector<DropInfo> dropInfoList_;
  bool isStartCoinRolling_ = false;
};

}  // namespace moonleaf
