// A thread that notes in the log file when the physics steps have stopped, be it for a pause.
#pragma once

#include <chrono>

namespace moonleaf {

class MainThreadWatchdog {
 public:
  static constexpr std::chrono::milliseconds check_interval{3000};

  static void Start(std::chrono::milliseconds interval = check_interval);
  // Returns at once, with the thread gone.
  static void Stop();
};

}  // namespace moonleaf
