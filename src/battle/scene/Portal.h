// The way out of a cleared room: the portal and its hint, the advertisement, and the next room.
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
  void OpenAirDoor();
  // The hero has touched the portal.
  void PlayADGotoNextPass();

 private:
  Task Beckon(float delay);
  bool ShowsAd() const;
  void PlayPassAD();
  void GotoNextPass();
  Task EnterNextRoom();

  Ref<SceneObject> chuansongmen_;  // the portal
  Ref<SceneObject> airwall_;       // keeps the hero off its place until it opens
  TaskHandle beckoning_;
  bool isHitPassAD_ = false;
};

}  // namespace moonleaf
