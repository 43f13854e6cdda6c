// Launches the game and runs a scenario in its Lua state, one step before each frame. The `drive`
// functions are in drive.lua; docs/testing.md describes them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bot/Bot.h"
#include "driver/BattleWatch.h"
#include "engine/core/Files.h"
#include "engine/core/Value.h"

namespace moonleaf::test {

class LoopbackServer;

class Driver {
 public:
  struct Options {
    Path scenario;
    std::vector<std::string> args;
    Path shots;  // empty for none
    bool realtime = false;
    std::uint64_t botSeed = 1;
    bool loopback = false;
  };

  // Throws when the scenario cannot be read or compiled.
  explicit Driver(Options options);
  Driver(const Driver&) = delete;
  ~Driver();

  // Prints the summary. True if the scenario has ended without raising, and every logged error was
  // expected.
  bool Run();

 private:
  bool Play();
  void PlayFrame();
  // What drive.lua cannot do by the game's own classes.
  Value Natives();
  void Autoplay(bool isOn);

  Options options_;
  std::unique_ptr<LoopbackServer> server_;
  Value scenario_;
  Value hooks_;  // what drive.lua returns
  std::vector<std::string> errors_;
  int listener_ = 0;
  std::optional<bot::Bot> bot_;
  BattleWatch battle_;
};

}  // namespace moonleaf::test
