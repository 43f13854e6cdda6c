// Keeps a loop to a frame rate on the wall clock.
#pragma once

#include <chrono>

namespace moonleaf {

class FramePacer {
 public:
  // Sleeps until the next frame is due, and gives the seconds since the one before.
  double AwaitFrame(int framesPerSecond);

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point last_ = Clock::now();
  Clock::time_point due_ = last_;
};

}  // namespace moonleaf
