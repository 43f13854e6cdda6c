// The game-wide figures of movement. Globals offers them under its own name.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Layers.h"

namespace moonleaf {

struct MovementConstants {
  static constexpr float INPUT_THRESHOLD = 0;
  static constexpr float FAST_FALL_THRESHOLD = 0.5f;
  static constexpr LayerMask ENV_MASK{256};
  static constexpr float MINIMUM_DISTANCE_CHECK = 0.01f;

  static int GetFrameCount(float time) { return Time::StepsIn(time); }
};

}  // namespace moonleaf
