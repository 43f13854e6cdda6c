// The real game with empty scripts in place of its menus, which would make calls of their own.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/World.h"
#include "framework/ui/FindEx.h"
#include "support/HeadlessGame.h"
#include "support/Interface.h"

namespace moonleaf::test {

class BareGame : public HeadlessGame {
 public:
  // `messages` keeps what LocalMessage gets, and `watched` counts the calls of WatchAds.
  static constexpr char kMain[] = R"(
    messages, watched = {}, 0
    function LocalMessage(json) messages[#messages + 1] = json return "" end
    function WatchAds() watched = watched + 1 end
    for name in ("ReceivedMessage ChapterOver SendArenaFightOver SendReplaceads GetPropNum GetWearEquipID"):gmatch("%a+") do
      _G[name] = function() return 0 end
    end
  )";

  explicit BareGame(GameOptions options = {}) : HeadlessGame(std::move(options)) {
    InstallScript("Main", kMain);
    for (const std::string window : {"Main", "ResourceBar", "Waiting"}) {
      InstallScript("UI/" + window, "return { OnInit = function() end, OnOpen = function() end }");
      InstallAsset("ui/" + window, "template",
                   R"({"components": {"Canvas": {}, "UIWindowAsset": {}}})");
    }
  }

  // Throws unless there is such a window.
  static void Click(std::string_view window, std::string_view button) {
    const Ref<SceneObject> root = World::Find(window);
    Tap(*FindEx::FindChildDirect(*root, button));
  }
};

}  // namespace moonleaf::test
