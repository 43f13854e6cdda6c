#include "engine/app/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace moonleaf {

double FramePacer::AwaitFrame(int framesPerSecond) {
  // Counting from the last deadline keeps oversleeping from adding up; lost frames are not made up.
  const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
  due_ = std::max(due_ + period, Clock::now());
  std::this_thread::sleep_until(due_);
  const Clock::time_point now = Clock::now();
  return std::chrono::duration<double>(now - std::exchange(last_, now)).count();
}

}  // namespace moonleaf
