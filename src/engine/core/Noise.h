#pragma once

namespace moonleaf {

// Smooth, repeatable noise between 0 and 1, with about one hill per unit.
float PerlinNoise(float x, float y);

}  // namespace moonleaf
