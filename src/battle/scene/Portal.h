// The end of a room: its clearing, the portal, and the way to the next one.
#pragma once

#include <string>
#include <string_view>

#include "battle/scene/GameScene.h"

namespace moonleaf {

class Portal : Collaborator {
 public:
  using Collaborator::Collaborator;

  // The sound key of the open portal.
  static constexpr std::string_view kHum = "portalLiving";

  // Rolls whether this room's portal shows an advertisement.
  void TryPreLoadPassAD();
  void InitRoom(const SceneObject& map, const std::string& mapName);
  // Each frame of a loaded room.
  void Update();
  void OpenAirDoor();
  // The heal that clearing a room gives.
  void BindSkill(bool isLearnFirst);
  // The hero has touched the portal.
  void PlayADGotoNextPass();

 private:
  void Clear();
  void BankRewards();
  Task Beckon(float delay);
  bool ShowsAd() const;
  void PlayPassAD();
  void GotoNextPass();
  Task EnterNextRoom();

  Ref<SceneObject> chuansongmen_;  // the portal
  Ref<SceneObject> airwall_;       // keeps the hero off its place until it opens
  TaskHandle beckoning_;
  bool isHitPassAD_ = false;
  bool isShowCatEd_ = false;  // the cat of the clearing has had its turn
};

}  // namespace moonleaf
