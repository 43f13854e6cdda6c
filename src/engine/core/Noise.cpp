/*
 * Halves GLM's signed noise, centres it on 0.5 and clamps any overshoot.
 */
#include "engine/core/Noise.h"

#include <glm/gtc/noise.hpp>

#include "engine/core/Math.h"

namespace moonleaf {

float PerlinNoise(float x, float y) { return Clamp01(0.5f + 0.5f * glm::perlin(Vec2{x, y})); }

}  // namespace moonleaf
