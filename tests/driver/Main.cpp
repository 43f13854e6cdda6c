/*
 * Turns the command line into driver options, sets up the headless game, runs the scenario and
 * reports the outcome as the exit code; an exception is printed and counts as failure.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "driver/Driver.h"
#include "support/HeadlessGame.h"

int main(int argc, char** argv) try {
  using namespace moonleaf;
  test::Driver::Options driving;
  const auto addOptions = [&driving](CLI::App& app) {
    app.add_flag("--realtime", driving.realtime, "Run 60 frames a second rather than flat out");
    app.add_flag("--loopback", driving.loopback, "Reach the server's scripts over TCP");
    app.add_option("--shots", driving.shots, "Save a picture every 120 frames")->type_name("DIR");
    app.add_option("SCENARIO", driving.scenario, "A Lua script")->required();
    app.add_option("ARGS", driving.args, "What the script finds in `arg`");
  };
  const auto options =
      GameOptions::Parse(argc, argv, "Plays the game without a window, by a script.", addOptions);
  if (!options) return EXIT_SUCCESS;
  EchoProblems();
  // Without a seed on the command line the bot keeps the driver's default of 1.
  driving.botSeed = options->seed.value_or(driving.botSeed);
  // The game is declared before the temporary Driver is made, so it outlives it.
  const test::HeadlessGame game(*options);
  return test::Driver(driving).Run() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "moonleaf-drive: {}\n", error.what());
  return EXIT_FAILURE;
}
