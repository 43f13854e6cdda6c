/*
 * Cuts an outline into triangles by clipping ears, then joins neighbours for as long as the result
 * stays convex. The steps depend on their order: flat corners go first, which also reduces an
 * outline without area to nothing, and the winding is made counter-clockwise before clipping,
 * because an ear is known by its left turn. Flat corners that arise from joining are removed only
 * at the end.
 */
#include "engine/physics/ConvexPieces.h"

#include <optional>
#include <stdexcept>

namespace moonleaf {
namespace {

using Polygon = std::vector<Vec2>;

// Positive where the way from a over b to c turns left.
double Turn(Vec2 a, Vec2 b, Vec2 c) {
  // Worked in double, since float products could round a slight turn to 0 and make the corner look
  // flat. From (0, 0) over (1, 0) to (1, 1) gives 1.
  const glm::dvec2 in = glm::dvec2(b) - glm::dvec2(a), out = glm::dvec2(c) - glm::dvec2(b);
  return in.x * out.y - in.y * out.x;
}

// Wraps past the end; the polygon must not be empty.
Vec2 At(const Polygon& polygon, std::size_t index) { return polygon[index % polygon.size()]; }

// The turn at the corner after `index`.
double TurnAfter(const Polygon& polygon, std::size_t index) {
  return Turn(At(polygon, index), At(polygon, index + 1), At(polygon, index + 2));
}

void RemoveAfter(Polygon& polygon, std::size_t index) {
  polygon.erase(polygon.begin() + (index + 1) % polygon.size());
}

void RemoveFlatCorners(Polygon& polygon) {
  for (std::size_t i = 0; i < polygon.size();) {
    if (TurnAfter(polygon, i++) != 0) continue;
    RemoveAfter(polygon, i - 1);
    // Starts over, since the removal changes the turns next to it. One or two leftover points
    // always count as flat, so a polygon without area ends up empty.
    i = 0;
  }
}

bool CrossesItself(const Polygon& polygon) {
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      const Vec2 a = polygon[i], b = At(polygon, i + 1), c = polygon[j], d = polygon[j + 1];
      // Both tests are strict: sides that merely touch or share an end give a 0 and do not count
      // as crossing.
      if (Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0) return true;
    }
  }
  return false;
}

bool IsClockwise(const Polygon& polygon) {
  double area = 0;
  for (std::size_t i = 2; i < polygon.size(); ++i) {
    // Sums twice the signed area of a fan of triangles. The square (0, 0), (0, 1), (1, 1), (1, 0)
    // gives -1 - 1 = -2, so it is clockwise.
    area += Turn(polygon[0], polygon[i - 1], polygon[i]);
  }
  return area < 0;
}

bool IsEarAfter(const Polygon& polygon, std::size_t index) {
  const Vec2 a = At(polygon, index), b = At(polygon, index + 1), c = At(polygon, index + 2);
  return Turn(a, b, c) > 0 && std::ranges::none_of(polygon, [&](Vec2 p) {
           // Compared by place, not index, because an outline that touches itself holds the same
           // point more than once.
           const bool isCorner = p == a || p == b || p == c;
           return !isCorner && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
         });
}

std::vector<Polygon> Triangles(Polygon polygon) {
  std::vector<Polygon> triangles;
  while (!polygon.empty()) {
    std::size_t i = 0;
    while (i < polygon.size() && !IsEarAfter(polygon, i)) ++i;
    // Without an ear nothing can be clipped, and the loop would never end.
    if (i == polygon.size()) throw std::invalid_argument("the outline crosses itself");
    triangles.push_back({At(polygon, i), At(polygon, i + 1), At(polygon, i + 2)});
    RemoveAfter(polygon, i);
    // After the last triangle two corners remain; this removes them and so ends the loop.
    RemoveFlatCorners(polygon);
  }
  return triangles;
}

// The union of two pieces, if they share a side and it is convex.
std::optional<Polygon> Joined(const Polygon& a, const Polygon& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) {
      // Both pieces are counter-clockwise, so a shared side runs in opposite directions in them.
      if (a[i] != At(b, j + 1) || At(a, i + 1) != b[j]) continue;
      Polygon joined;
      // Each piece leaves out one end of the shared side, which the other supplies: two triangles
      // give 2 + 2 = 4 corners.
      for (std::size_t k = 1; k < a.size(); ++k) joined.push_back(At(a, i + k));
      for (std::size_t k = 1; k < b.size(); ++k) joined.push_back(At(b, j + k));
      for (std::size_t k = 0; k < joined.size(); ++k) {
        if (TurnAfter(joined, k) < 0) return std::nullopt;
      }
      return joined;
    }
  }
  return std::nullopt;
}

void JoinNeighbours(std::vector<Polygon>& pieces) {
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    for (std::size_t j = i + 1; j < pieces.size(); ++j) {
      auto joined = Joined(pieces[i], pieces[j]);
      if (!joined) continue;
      pieces[i] = std::move(*joined);
      pieces.erase(pieces.begin() + j);
      // Tries all later pieces again, as the grown piece may now fit one that was refused before.
      j = i;
    }
  }
}

}  // namespace

std::vector<Polygon> ConvexPieces(std::span<const Vec2> outline) {
  Polygon polygon(outline.begin(), outline.end());
  RemoveFlatCorners(polygon);
  if (polygon.empty()) throw std::invalid_argument("the outline has no area");
  if (CrossesItself(polygon)) throw std::invalid_argument("the outline crosses itself");
  if (IsClockwise(polygon)) std::ranges::reverse(polygon);

  std::vector<Polygon> pieces = Triangles(std::move(polygon));
  JoinNeighbours(pieces);
  // Not done while joining, when a flat corner may still be the end of a side shared with another
  // piece.
  for (Polygon& piece : pieces) RemoveFlatCorners(piece);
  return pieces;
}

}  // namespace moonleaf
