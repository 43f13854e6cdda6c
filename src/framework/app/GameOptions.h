// The command line that the game and its test tools share. Whatever is wrong with it is thrown as
// one line for the user.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/render/Screen.h"

namespace CLI {
class App;
}

namespace moonleaf {

struct GameOptions {
  // Nothing when --help or --version has been answered. `addMore` adds a program's own options.
  static std::optional<GameOptions> Parse(int argc, const char* const* argv,
                                          const std::string& description,
                                          const std::function<void(CLI::App&)>& addMore = {});

  // Sets up the process: settings, folders, screen, dice and store.
  void Apply() const;

  Path data;                          // by default in the user's data folder
  Path content;                       // by default beside the program
  std::optional<std::uint64_t> seed;  // by default another on every run
  int width = Screen::kDesignWidth;
  int height = Screen::kDesignHeight;
  Platform platform = Platform::Linux;
  std::vector<std::string> settings;  // KEY=VALUE, for AppConfig; the last one wins
};

// Prints warnings and errors to the standard error stream from now on.
void EchoProblems();

}  // namespace moonleaf
