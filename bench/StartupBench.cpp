// From launch to a usable menu, in new processes of this program: without a window and with one.
// Without a display the window is an offscreen one, and the sound card a dummy.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Bench.h"
#include "Memory.h"
#include "engine/app/Application.h"
#include "framework/ui/UIModule.h"
#include "support/Frames.h"
#include "support/HeadlessGame.h"

extern char** environ;

namespace moonleaf::bench {
namespace {

enum Launch { kHeadless = 1, kWindowed = 2 };
constexpr int kMostFrames = 600;

// What the launched process does: it prints "ready" once the menu takes touches.
void LaunchOnce(int kind) {
  test::HeadlessGame game;
  if (kind == kWindowed) Application::OpenWindow("Moonleaf");
  game.Start();
  const bool isUsable = test::RunUntil(
      [] { return test::HeadlessGame::IsReady() && UIModule::Instance().IsOpen("Main"); },
      kMostFrames);
  if (!isUsable) throw std::runtime_error("The menu never opens");
  fmt::print("ready\npeak_mb={:.1f}\n", PeakMegabytes());
  std::fflush(stdout);
}

struct Outcome {
  double milliseconds = 0;
  std::string rest;  // what it printed after "ready"
};

// Runs `moonleaf-bench launch KIND`, and times it up to its "ready".
Outcome TimeLaunch(int kind) {
  int pipe[2];
  if (::pipe(pipe) != 0) throw std::runtime_error("Cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  const std::string kindText = std::to_string(kind);
  char self[] = "/proc/self/exe", name[] = "launch";
  char* argv[] = {self, name, const_cast<char*>(kindText.c_str()), nullptr};
  pid_t child = 0;
  std::string output;
  const double time = Microseconds([&] {
    if (posix_spawn(&child, self, &actions, nullptr, argv, environ) != 0) return;
    ::close(pipe[1]);
    char byte = 0;
    while (output.find("ready\n") == std::string::npos && ::read(pipe[0], &byte, 1) == 1) {
      output += byte;
    }
  });
  posix_spawn_file_actions_destroy(&actions);
  for (char buffer[256]; const auto got = ::read(pipe[0], buffer, sizeof buffer);) {
    if (got < 0) break;
    output.append(buffer, got);
  }
  ::close(pipe[0]);
  int status = 0;
  if (child == 0 || waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error("A launch has failed:\n" + output);
  }
  return {time / 1000, output.substr(output.find("ready\n") + 6)};
}

double Median(std::vector<double> times) {
  std::ranges::sort(times);
  return times[times.size() / 2];
}

void Run(int count) {
  if (!std::getenv("DISPLAY")) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  std::vector<double> headless, windowed;
  std::string memory;
  for (int i = 0; i < count; ++i) {
    const Outcome outcome = TimeLaunch(kHeadless);
    headless.push_back(outcome.milliseconds);
    memory = outcome.rest;
    windowed.push_back(TimeLaunch(kWindowed).milliseconds);
  }
  fmt::print("{}window_ms={:.1f}\nheadless_ms={:.1f}\n", memory, Median(windowed),
             Median(headless));
}

const Benchmark kLaunch("launch", kHeadless, LaunchOnce);
const Benchmark kStartup("startup", 10, Run);

}  // namespace
}  // namespace moonleaf::bench
