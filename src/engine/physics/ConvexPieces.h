#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace moonleaf {

// Cuts an outline of either winding into few convex polygons, each counter-clockwise. The outline
// may touch itself, as a frame drawn in one stroke does. Throws if it crosses itself or has no
// area.
std::vector<std::vector<Vec2>> ConvexPieces(std::span<const Vec2> outline);

}  // namespace moonleaf
