// The real game without a window, on the packed content. For the driver, the benchmarks and the
// game's tests; a process can have only one.
//
//   test::HeadlessGame game;   // content, tables and store are there from now on
//   game.Start();              // and now the start scene, the scripts and the menu
//   game.Lua("UIModule.Instance:OpenWindow('Shop', 'mall')");
//   test::RunFrames(5);
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "framework/app/GameOptions.h"
#include "support/TempFolder.h"

namespace moonleaf::test {

class HeadlessGame {
 public:
  // Unless the options say otherwise, the data folder is a new one and the seed is 1.
  explicit HeadlessGame(GameOptions options = {});
  ~HeadlessGame();

  // Launches the game and runs frames until it is ready. Throws if it never is.
  void Start();
  // Start-up has ended, no window is loading and no loading screen shows.
  static bool IsReady();

  // Runs a chunk in the game's Lua state, and gives its result.
  static Value Lua(std::string_view source);

  // These put a file where an update would, so that the game finds it in place of its own.
  static void InstallScript(const std::string& name, std::string_view source);
  // The path has no extension, the kind is "template" or "scene", and the JSON extends nothing.
  static void InstallAsset(const std::string& path, std::string_view kind, std::string_view json);

 private:
  TempFolder data_;
};

}  // namespace moonleaf::test
