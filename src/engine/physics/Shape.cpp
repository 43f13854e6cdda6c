/*
 * Finds where a swept point, circle or upright box first meets a shape, and whether two resting
 * shapes overlap. FindImpact picks a routine by the kinds of both. Against straight sides, rays
 * and boxes go through Clipper, which cuts their path by half-planes, while circles try the
 * nearest surface, then the faces, then the corners. Outline lets a box be walked edge by edge
 * like a polygon. The polygon routines rely on the counter-clockwise order and the unit normals
 * that Shape::Polygon sets up.
 */
#include "engine/physics/Shape.h"

#include <array>

namespace moonleaf {
namespace {

using Kind = Shape::Kind;

// Rounding must not let a ray slip through the seam between two shapes.
constexpr float kSeam = 1e-5f;

// The sides of a box or a polygon.
class Outline {
 public:
  // A box stores no edges, so its four are built here, counter-clockwise from the top right
  // corner. A polygon's are only viewed. A circle yields none, and NearestSurface needs at least
  // one.
  explicit Outline(const Shape& shape) : edges_(shape.edges) {
    if (shape.kind != Kind::Box) return;
    const auto [min, max] = shape.bounds;
    box_ = {{{max, kUp}, {{min.x, max.y}, kLeft}, {min, kDown}, {{max.x, min.y}, kRight}}};
    edges_ = box_;
  }
  // For a box, edges_ points into this object's own box_, so a copy would view the edges of the
  // object it came from.
  Outline(const Outline&) = delete;

  auto begin() const { return edges_.begin(); }
  auto end() const { return edges_.end(); }
  // Finds the next edge by address, so it must be given a reference to an element of this outline,
  // not a copy of one.
  Vec2 EndOf(const Edge& edge) const {
    return (&edge == &edges_.back() ? edges_.front() : (&edge)[1]).start;
  }

 private:
  std::array<Edge, 4> box_;
  std::span<const Edge> edges_;
};

// The nearest spot of a surface; the distance is negative from inside.
Impact NearestSurface(Vec2 point, const Outline& outline) {
  // The face with the largest signed gap is the one to measure from: inside, all gaps are negative
  // and the largest is the shallowest way out.
  const Edge* facing = nullptr;
  float gap = -kMaxFloat;
  for (const Edge& edge : outline) {
    const float edgeGap = Dot(point - edge.start, edge.normal);
    if (!facing || edgeGap > gap) facing = &edge, gap = edgeGap;
  }
  const Impact onFace{gap, point - facing->normal * gap, facing->normal};
  if (gap <= 0) return onFace;

  // Beyond the end of the face the corner is nearest, not the face's line. From (3, 3) to a box
  // from (0, 0) to (2, 2), the gap is 1 but the corner (2, 2) is 1.41 away.
  const Vec2 start = facing->start, end = outline.EndOf(*facing);
  const bool beforeStart = Dot(point - start, end - start) < 0;
  if (!beforeStart && Dot(point - end, end - start) <= 0) return onFace;
  const Vec2 corner = beforeStart ? start : end;
  const float distance = Distance(corner, point);
  return distance > 0 ? Impact{distance, corner, (point - corner) / distance} : onFace;
}

// Follows a moving point through the half-planes whose common part is a convex region.
class Clipper {
 public:
  explicit Clipper(Vec2 direction) : direction_(direction) {}

  // `gap` is how far the point starts outside the half-plane. Of two that tie, the first wins.
  void Clip(Vec2 normal, float gap) {
    // The widest gap tells where the point starts: below zero it is inside all half-planes, and
    // this normal is the shortest way out.
    if (gap > widestGap_) widestGap_ = gap, wayOut_ = normal;
    const float approach = -Dot(direction_, normal);
    // Moving along the border never crosses it, and dividing by zero must be avoided, so only the
    // gap is kept for Result to judge.
    if (approach == 0) {
      parallelGap_ = std::max(parallelGap_, gap);
    } else if (const float distance = gap / approach; approach < 0) {
      exit_ = std::min(exit_, distance);
    } else if (distance > entry_) {
      // The region is entered when the last half-plane is. Starting 2 above a floor and moving
      // along (0.6, -0.8), the approach is 0.8 and the distance 2.5.
      entry_ = distance, entryNormal_ = normal;
    }
  }

  // The sides of a box. Floors come first, so that meeting a corner exactly is a landing.
  void Clip(const Bounds& box, Vec2 origin, Vec2 extents) {
    // Taking the extents off each gap grows the target by the swept box, which can then be treated
    // as a point.
    Clip(kUp, origin.y - extents.y - box.max.y);
    Clip(kDown, box.min.y - origin.y - extents.y);
    Clip(kLeft, box.min.x - origin.x - extents.x);
    Clip(kRight, origin.x - extents.x - box.max.x);
  }

  // With `grazingCounts`, passing along the very border meets the region.
  std::optional<Impact> Result(float reach, bool grazingCounts) const {
    if (widestGap_ < 0) return Impact{0, {}, wayOut_};
    const bool passes = grazingCounts ? parallelGap_ > 0 || entry_ > exit_ + kSeam
                                      : parallelGap_ >= 0 || entry_ >= exit_;
    // An exit at or before 0 means that the region lies behind, or that the sweep starts on its
    // surface and moves away.
    if (passes || exit_ <= 0 || entry_ > reach) return std::nullopt;
    // A start on the border that only runs along it has a negative entry and is met at once.
    return entry_ < 0 ? Impact{0, {}, wayOut_} : Impact{entry_, {}, entryNormal_};
  }

  bool StartsInside() const { return widestGap_ < 0; }

 private:
  Vec2 direction_;
  float entry_ = -kMaxFloat;
  float exit_ = kMaxFloat;
  float parallelGap_ = -kMaxFloat;
  float widestGap_ = -kMaxFloat;
  Vec2 entryNormal_;
  Vec2 wayOut_;
};

std::optional<Impact> RayAtPolygon(const Sweep& ray, const Shape& shape) {
  Clipper clipper(ray.direction);
  if (shape.kind == Kind::Box) clipper.Clip(shape.bounds, ray.origin, {});
  // A box has no stored edges, so this loop adds nothing to the sides clipped above.
  for (const Edge& edge : shape.edges) {
    clipper.Clip(edge.normal, Dot(ray.origin - edge.start, edge.normal));
  }
  auto impact = clipper.Result(ray.distance, true);
  if (!impact) return std::nullopt;
  impact->point = ray.origin + ray.direction * impact->distance;
  if (clipper.StartsInside()) impact->normal = -ray.direction;
  return impact;
}

// Where a box touches a shape: at its corner on a slant, else in the middle of what they share.
Vec2 TouchingPoint(const Bounds& box, const Shape& shape, Vec2 normal) {
  if (normal.x != 0 && normal.y != 0) return box.Center() - box.Extents() * glm::sign(normal);
  Bounds face{Vec2(kMaxFloat), Vec2(-kMaxFloat)};
  // The normal lies along an axis here, so the two corners of the bounds are enough to find the
  // foremost extent.
  const float front = std::max(Dot(shape.bounds.min, normal), Dot(shape.bounds.max, normal));
  for (const Edge& edge : Outline(shape)) {
    if (Dot(edge.start, normal) >= front - kSeam) face = face.Including(edge.start);
  }
  // A box over x 0 to 2 that lands on a floor over x 1 to 5 shares 1 to 2 with it, so the point is
  // at x 1.5.
  return (glm::clamp(face.min, box.min, box.max) + glm::clamp(face.max, box.min, box.max)) * 0.5f;
}

std::optional<Impact> BoxAtPolygon(const Sweep& box, const Shape& shape) {
  Clipper clipper(box.direction);
  for (const Edge& edge : shape.edges) {
    // How far the box extends from its centre towards the edge; a slanted edge is met by a corner.
    const float reach = Dot(box.extents, glm::abs(edge.normal));
    clipper.Clip(edge.normal, Dot(box.origin - edge.start, edge.normal) - reach);
  }
  // The slanted edges alone would reach past a pointed tip, and the box would hit before touching
  // it. Coming last, the bounds lose ties to the polygon's own edges.
  clipper.Clip(shape.bounds, box.origin, box.extents);
  auto impact = clipper.Result(box.distance, false);
  if (!impact) return std::nullopt;
  const Vec2 center = box.origin + box.direction * impact->distance;
  impact->point =
      TouchingPoint({center - box.extents, center + box.extents}, shape, impact->normal);
  return impact;
}

// How far a point that starts outside a circle travels to reach it.
std::optional<float> DistanceToCircle(Vec2 origin, Vec2 direction, Vec2 center, float radius) {
  const float along = Dot(center - origin, direction);
  const float aside = Cross(center - origin, direction);
  // Half the chord that the path cuts from the circle, by Pythagoras. With a radius of 5 and the
  // centre 5 ahead and 3 aside, it is 4, so the way is 1. A path that only touches the circle
  // misses.
  const float halfChordSquared = radius * radius - aside * aside;
  if (along <= 0 || halfChordSquared <= 0) return std::nullopt;
  return std::max(0.0f, along - std::sqrt(halfChordSquared));
}

std::optional<Impact> CircleAtCircle(const Sweep& sweep, const Shape& shape) {
  // With both radii added up, the moving circle becomes a point.
  const float radius = sweep.radius + shape.radius;
  const Vec2 offset = sweep.origin - shape.center;
  if (LengthSquared(offset) < radius * radius) {
    if (sweep.radius == 0) return Impact{0, sweep.origin, -sweep.direction};
    // Centres that coincide give no direction, so up is taken.
    const Vec2 normal = Normalized(offset) == Vec2{} ? kUp : Normalized(offset);
    return Impact{0, shape.center + normal * shape.radius, normal};
  }
  const auto distance = DistanceToCircle(sweep.origin, sweep.direction, shape.center, radius);
  if (!distance || *distance > sweep.distance) return std::nullopt;
  const Vec2 normal = Normalized(offset + sweep.direction * *distance);
  return Impact{*distance, shape.center + normal * shape.radius, normal};
}

std::optional<Impact> CircleAtFace(const Sweep& circle, const Edge& edge, Vec2 end) {
  const float approach = -Dot(circle.direction, edge.normal);
  const float height = Dot(circle.origin - edge.start, edge.normal);
  if (approach <= 0 || height < 0) return std::nullopt;
  const float distance = std::max(0.0f, (height - circle.radius) / approach);
  const Vec2 point = circle.origin + circle.direction * distance - edge.normal * circle.radius;
  const Vec2 tangent = Perpendicular(edge.normal);
  // Past either end the circle does not touch the face itself; CircleAtCorner deals with that.
  if (Dot(point - edge.start, tangent) < 0 || Dot(point - end, tangent) > 0) return std::nullopt;
  return Impact{distance, point, edge.normal};
}

std::optional<Impact> CircleAtCorner(const Sweep& circle, Vec2 corner) {
  const auto distance = DistanceToCircle(circle.origin, circle.direction, corner, circle.radius);
  if (!distance) return std::nullopt;
  return Impact{*distance, corner,
                Normalized(circle.origin + circle.direction * *distance - corner)};
}

std::optional<Impact> CircleAtPolygon(const Sweep& circle, const Shape& shape) {
  const Outline outline(shape);
  const Impact surface = NearestSurface(circle.origin, outline);
  if (surface.distance < circle.radius) return Impact{0, surface.point, surface.normal};
  // No direction can close a gap that is wider than the sweep is long.
  if (surface.distance - circle.radius > circle.distance) return std::nullopt;

  // The shape is convex, so a face that is met at all is met first.
  std::optional<Impact> first;
  for (const Edge& edge : outline) {
    if ((first = CircleAtFace(circle, edge, outline.EndOf(edge)))) break;
  }
  if (!first) {
    for (const Edge& edge : outline) {
      const auto impact = CircleAtCorner(circle, edge.start);
      if (impact && (!first || impact->distance < first->distance)) first = impact;
    }
  }
  // The face and corner tests ignore the length of the sweep, so it is checked here.
  return first && first->distance <= circle.distance ? first : std::nullopt;
}

// Seen from the box, it is the circle that moves.
std::optional<Impact> BoxAtCircle(const Sweep& box, const Shape& shape) {
  const Sweep circle{shape.center, -box.direction, box.distance, {}, shape.radius};
  const auto seen =
      CircleAtPolygon(circle, Shape::Box({box.origin - box.extents, box.origin + box.extents}));
  if (!seen) return std::nullopt;
  // The circle was met while the box stood still, so the point is carried along by the box's own
  // way and the normal turned round.
  return Impact{seen->distance, seen->point + box.direction * seen->distance, -seen->normal};
}

bool HasSeparatingEdge(const Outline& a, const Outline& b) {
  return std::ranges::any_of(a, [&](const Edge& edge) {
    // All corners of the other shape on or beyond the edge's line means a gap or mere touching,
    // hence the 0 that still separates.
    return std::ranges::all_of(
        b, [&](const Edge& other) { return Dot(other.start - edge.start, edge.normal) >= 0; });
  });
}

bool CircleOverlaps(const Shape& circle, const Shape& other) {
  if (other.kind == Kind::Polygon) {
    return NearestSurface(circle.center, Outline(other)).distance < circle.radius;
  }
  const Vec2 nearest = other.kind == Kind::Circle
                           ? other.center
                           : glm::clamp(circle.center, other.bounds.min, other.bounds.max);
  // A box has radius 0, so the same sum serves both kinds.
  const float reach = circle.radius + other.radius;
  return LengthSquared(nearest - circle.center) < reach * reach;
}

}  // namespace

Shape Shape::Polygon(std::span<Edge> edges) {
  Bounds bounds{edges[0].start, edges[0].start};
  float area = 0;
  for (std::size_t i = 1; i < edges.size(); ++i) {
    bounds = bounds.Including(edges[i].start);
    // Adds up twice the signed area as a fan of triangles from the first corner; it is negative
    // for clockwise corners. At least one edge must be given.
    area += Cross(edges[i - 1].start - edges[0].start, edges[i].start - edges[0].start);
  }
  // Scaled down to a line or a point, it has no sides to speak of.
  if (area == 0) return Box({bounds.Center(), bounds.Center()});
  // Reorders the caller's own array. It has to come before the normals, which point outward only
  // when the corners run counter-clockwise.
  if (area < 0) std::ranges::reverse(edges);
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const Vec2 side = edges[(i + 1) % edges.size()].start - edges[i].start;
    edges[i].normal = Normalized({side.y, -side.x});
  }
  return {bounds, bounds.Center(), 0, Kind::Polygon, edges};
}

std::optional<Impact> FindImpact(const Sweep& sweep, const Shape& shape) {
  const bool round = shape.kind == Kind::Circle;
  // A box of no size and a circle of radius 0 both fall through to the ray's tests.
  if (sweep.extents != Vec2{})
    return round ? BoxAtCircle(sweep, shape) : BoxAtPolygon(sweep, shape);
  if (round) return CircleAtCircle(sweep, shape);
  return sweep.radius > 0 ? CircleAtPolygon(sweep, shape) : RayAtPolygon(sweep, shape);
}

bool Overlap(const Shape& a, const Shape& b) {
  const bool boundsOverlap = a.bounds.min.x < b.bounds.max.x && b.bounds.min.x < a.bounds.max.x &&
                             a.bounds.min.y < b.bounds.max.y && b.bounds.min.y < a.bounds.max.y;
  if (!boundsOverlap) return false;
  if (a.kind == Kind::Circle) return CircleOverlaps(a, b);
  if (b.kind == Kind::Circle) return CircleOverlaps(b, a);
  // The bounds of two boxes are the boxes themselves, so the test above has settled it.
  if (a.kind == Kind::Box && b.kind == Kind::Box) return true;
  const Outline first(a), second(b);
  // The separating edge may belong to either shape, so both are asked.
  return !HasSeparatingEdge(first, second) && !HasSeparatingEdge(second, first);
}

}  // namespace moonleaf
