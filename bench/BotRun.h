// A run of a strong account in the headless game, played by the bot one frame at a time. The
// benchmarks of whole runs time the game's frames and leave the bot's thinking out.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string_view>

#include "Bench.h"
#include "battle/globals/Globals.h"
#include "battle/scene/Results.h"
#include "battle/scene/RunState.h"
#include "bot/Bot.h"
#include "engine/render/Rendering.h"
#include "engine/storage/Store.h"
#include "support/Frames.h"
#include "support/HeadlessGame.h"

namespace moonleaf::bench {

class BotRun {
 public:
  // `mode` is a member of GamePlayMode in Lua. An immortal hero never ends an arena run.
  BotRun(std::string_view mode, int chapter, bool isImmortal = false) {
    Store::SetString("account", R"({"level":150,"tutorialDone":true,"chapters":[10,10,10]})");
    game_.Start();
    // A game with a window draws every frame, the menu's and the loading screen's too.
    Rendering::BuildFrame();
    if (isImmortal)
      test::HeadlessGame::Lua(R"(
      Globals.InitAttrExt()
      Globals.AddAttrExt(101, 1000000, "bench"))");
    test::HeadlessGame::Lua(
        fmt::format(R"(import("Game/Runs").start(Globals.GamePlayMode.{}, {}))", mode, chapter));
    for (int frame = 0; frame < kMostFramesToBegin && !HasBegun(); ++frame) {
      test::RunFrames(1);
      Rendering::BuildFrame();
    }
    if (!HasBegun()) throw std::runtime_error("The run does not begin");
  }

  // The room's number; 0 outside a battle.
  static int Room() { return Globals::gameScene ? Globals::gameScene->run.pass : 0; }
  static bool IsOver() { return !Globals::gameScene || Globals::gameScene->results.isFinished; }
  static bool HasBegun() { return Room() > 0 && test::HeadlessGame::IsReady(); }

  // Microseconds of the game's own work for one frame: the frame and the building of its picture,
  // but not what the graphics driver would do with it.
  double PlayFrame() {
    bot_.Play();
    return Microseconds([] {
      test::RunFrames(1);
      Rendering::BuildFrame();
    });
  }

 private:
  static constexpr int kMostFramesToBegin = 6000;

  test::HeadlessGame game_;
  bot::Bot bot_{1};
};

}  // namespace moonleaf::bench
