// Convex shapes in world space, and the exact casts and overlap tests against them. There is no
// skin: distances are the true ones, and the normal of an upright face is exactly an axis.
#pragma once

#include <optional>
#include <span>

#include "engine/core/Math.h"

namespace moonleaf {

// A side of a convex polygon. It ends where the next one, counter-clockwise, starts.
struct Edge {
  Vec2 start;
  Vec2 normal;  // of length 1, pointing out
};

struct Shape {
  enum class Kind { Circle, Box, Polygon };

  static Shape Circle(Vec2 center, float radius) {
    return {{center - radius, center + radius}, center, radius, Kind::Circle, {}};
  }
  static Shape Box(const Bounds& bounds) { return {bounds, bounds.Center(), 0, Kind::Box, {}}; }
  // Takes the starts of the edges, in either winding, and fills in the rest. The shape only views
  // the edges, so they must outlive it.
  static Shape Polygon(std::span<Edge> edges);

  Bounds bounds;
  Vec2 center;
  float radius = 0;
  Kind kind = Kind::Box;
  std::span<const Edge> edges;
};

// A point, a circle or an upright box that is swept along a straight line.
struct Sweep {
  static Sweep Ray(Vec2 origin, Vec2 direction, float distance) {
    return {origin, Normalized(direction), distance, {}, 0};
  }
  static Sweep Circle(Vec2 origin, float radius, Vec2 direction, float distance) {
    return {origin, Normalized(direction), distance, {}, radius};
  }
  static Sweep Box(Vec2 origin, Vec2 size, Vec2 direction, float distance) {
    return {origin, Normalized(direction), distance, size * 0.5f, 0};
  }
  static Sweep Line(Vec2 from, Vec2 to) { return Ray(from, to - from, Distance(from, to)); }

  // A box around everything that the sweep passes.
  Bounds Reach() const {
    const Vec2 end = origin + direction * std::min(distance, kMaxFloat);
    const Vec2 margin = extents + radius;
    return {glm::min(origin, end) - margin, glm::max(origin, end) + margin};
  }

  Vec2 origin;
  Vec2 direction;  // of length 1, or zero for a test on the spot
  float distance = 0;
  Vec2 extents;
  float radius = 0;
};

struct Impact {
  float distance = 0;
  Vec2 point;
  Vec2 normal;
};

// Where a sweep first meets a shape. One that starts inside meets it at distance 0, with the
// shortest way out as its normal (a ray: the way back). One that starts on the surface meets it
// only by moving inward.
std::optional<Impact> FindImpact(const Sweep& sweep, const Shape& shape);

// Shapes that only touch do not overlap.
bool Overlap(const Shape& a, const Shape& b);

}  // namespace moonleaf
