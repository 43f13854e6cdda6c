/*
 * Reads the options, opens the window and runs the game until the application ends; an exception
 * on the way becomes a message on stderr and a failing exit code.
 */
#include <fmt/format.h>

#include "framework/app/Game.h"
#include "framework/app/GameOptions.h"

int main(int argc, char** argv) try {
  using namespace moonleaf;
  const auto options = GameOptions::Parse(argc, argv, "Moonleaf, a ninja action game.");
  if (!options) return EXIT_SUCCESS;
  EchoProblems();
  options->Apply();
  Application::OpenWindow("Moonleaf");
  Game::Launch();
  Application::Run();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "moonleaf: {}\n", error.what());
  return EXIT_FAILURE;
}
