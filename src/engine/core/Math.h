// Vectors, boxes and placements in the plane. Angles are degrees, counter-clockwise from +x.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <limits>
#include <numbers>

namespace moonleaf {

using Vec2 = glm::vec2;

inline constexpr Vec2 kUp{0, 1};
inline constexpr Vec2 kDown{0, -1};
inline constexpr Vec2 kLeft{-1, 0};
inline constexpr Vec2 kRight{1, 0};

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kMaxFloat = std::numeric_limits<float>::max();
inline constexpr int kMaxInt = std::numeric_limits<int>::max();

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Zero counts as positive.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

// Does not clamp t.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// a / b, or 0 where there is nothing to divide by.
constexpr float Ratio(float a, float b) { return b == 0 ? 0 : a / b; }

// Truncates toward zero and saturates; NaN gives 0.
constexpr int ToInt(double value) {
  if (value != value) return 0;
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), kMaxInt));
}
inline int FloorToInt(float value) { return ToInt(std::floor(value)); }
inline int CeilToInt(float value) { return ToInt(std::ceil(value)); }
// Halves go to the even neighbour.
inline int RoundToInt(float value) { return ToInt(std::nearbyint(value)); }

// Equal but for rounding.
inline bool Approximately(float a, float b) {
  return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

inline float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + Sign(to - from) * step;
}

// The shortest turn from one angle to another, in [-180, 180].
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float LengthSquared(Vec2 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(LengthSquared(v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
inline Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }
inline Vec2 Reflect(Vec2 v, Vec2 normal) { return v - 2 * Dot(v, normal) * normal; }
inline float AngleOf(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }

// A vector too short to have a direction gives zero.
inline Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > 1e-5f ? v / length : Vec2{};
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  const float distance = Distance(from, to);
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

// The unit vector at an angle. Quarter turns are exact, so turned boxes keep exact normals.
inline Vec2 Direction(float degrees) {
  const float quarters = degrees / 90;
  if (const int whole = ToInt(quarters); static_cast<float>(whole) == quarters) {
    constexpr Vec2 kAxes[] = {kRight, kUp, kLeft, kDown};
    return kAxes[whole & 3];
  }
  return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

inline Vec2 Rotated(Vec2 v, float degrees) {
  const Vec2 axis = Direction(degrees);
  return axis * v.x + Perpendicular(axis) * v.y;
}

// An axis-aligned box. Its edges belong to it.
struct Bounds {
  Vec2 min;
  Vec2 max;

  static Bounds Around(Vec2 center, Vec2 size) {
    return {center - size * 0.5f, center + size * 0.5f};
  }

  Vec2 Center() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
  Vec2 Extents() const { return Size() * 0.5f; }
  Bounds Grown(float margin) const { return {min - margin, max + margin}; }
  Bounds Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }

  bool Contains(Vec2 p) const { return Overlaps({p, p}); }
  bool Overlaps(const Bounds& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y;
  }
  bool operator==(const Bounds&) const = default;
};

// A placement: where the two axes and the origin of a space lie in the space around it.
struct Affine {
  Vec2 x = kRight;
  Vec2 y = kUp;
  Vec2 origin;

  // Scales, then turns, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 axis = Direction(degrees);
    return {axis * scale.x, Perpendicular(axis) * scale.y, position};
  }

  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Point(Vec2 p) const { return Vector(p) + origin; }

  // A placement scaled to nothing has no inverse; the result then maps everything to zero.
  Affine Inverse() const {
    const float factor = Ratio(1, Cross(x, y));
    Affine inverse{Vec2{y.y, -x.y} * factor, Vec2{-y.x, x.x} * factor, {}};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }

  Affine operator*(const Affine& inner) const {
    return {Vector(inner.x), Vector(inner.y), Point(inner.origin)};
  }
};

}  // namespace moonleaf
