// Drives the real frame loop with a made-up clock.
#pragma once

#include <cmath>

#include "engine/app/Frame.h"
#include "engine/core/Time.h"

namespace moonleaf::test {

inline constexpr int kFramesPerSecond = 60;

inline void RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame(1.0 / kFramesPerSecond);
}

inline void RunSeconds(double seconds) {
  RunFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

// Frames that hold exactly one physics step each.
inline void RunSteps(int count) {
  for (int i = 0; i < count; ++i) RunFrame(Time::kStep);
}

// False if the frames run out first.
template <class Condition>
[[nodiscard]] bool RunUntil(Condition condition, int maxFrames = 600) {
  for (int i = 0; i < maxFrames && !condition(); ++i) RunFrames(1);
  return condition();
}

}  // namespace moonleaf::test
