// Compares the casts with an oracle that shares nothing with them: it keeps each outline whole, in
// doubles, and creeps along the sweep by the distance that is certainly free.
#include <gtest/gtest.h>

#include <complex>

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "support/Level.h"

namespace moonleaf {
namespace {

using Point = std::complex<double>;

Point ToPoint(Vec2 v) { return {v.x, v.y}; }

// An outline or a single point, thickened by a radius.
struct Figure {
  // In order around the outline, without repeating the first. At least one is needed, since Gap
  // reads the first.
  std::vector<Point> corners;
  double radius = 0;

  Point After(std::size_t i) const { return corners[(i + 1) % corners.size()]; }
};

// The cross product of b - a and p - a: positive when p lies to the left of the way from a to b.
// For a = 0, b = 1 and p = i it is 1.
double Side(Point a, Point b, Point p) { return (std::conj(b - a) * (p - a)).imag(); }

double ToSegment(Point p, Point a, Point b) {
  // The real part is how far along the segment p projects, 0 at a and 1 at b; clamping picks the
  // nearer end beyond them. A single point has a == b and would divide by zero.
  const double along = a == b ? 0 : std::clamp(((p - a) / (b - a)).real(), 0.0, 1.0);
  return std::sqrt(std::norm(a + (b - a) * along - p));
}

// Counts the edges that cross the horizontal line through p to its right; an odd number means
// inside. This also holds for concave outlines and either winding. The radius is left out, and a
// single point encloses nothing.
bool Encloses(const Figure& figure, Point p) {
  bool inside = false;
  for (std::size_t i = 0; i < figure.corners.size(); ++i) {
    const Point a = figure.corners[i], b = figure.After(i);
    inside ^= (a.imag() > p.imag()) != (b.imag() > p.imag()) &&
              (Side(a, b, p) > 0) == (b.imag() > a.imag());
  }
  return inside;
}

// 0 or less when they meet.
double Gap(const Figure& one, const Figure& other) {
  // Edges do not cross when one figure lies wholly within the other, so one corner of each is
  // tested first.
  if (Encloses(one, other.corners[0]) || Encloses(other, one.corners[0])) return 0;
  double gap = 1e9;
  for (std::size_t i = 0; i < one.corners.size(); ++i) {
    for (std::size_t j = 0; j < other.corners.size(); ++j) {
      const Point a = one.corners[i], b = one.After(i), c = other.corners[j], d = other.After(j);
      if (Side(a, b, c) * Side(a, b, d) < 0 && Side(c, d, a) * Side(c, d, b) < 0) return 0;
      // Segments that do not cross are nearest at an end of one of them, so corners against edges
      // are enough.
      gap = std::min({gap, ToSegment(a, c, d), ToSegment(c, a, b)});
    }
  }
  return gap - one.radius - other.radius;
}

Figure SweptShapeAt(const Sweep& sweep, Vec2 center) {
  // Complex numbers make the conjugate of e the extents with y negated, which gives the lower
  // right and upper left corners.
  const Point c = ToPoint(center), e = ToPoint(sweep.extents);
  if (e == Point{}) return {{c}, sweep.radius};
  return {{c - e, c + std::conj(e), c + e, c - std::conj(e)}};
}

// Towards a slanted edge the steps shrink without ever reaching zero, so the creeping needs a gap
// at which to stop.
constexpr double kTolerance = 2e-5;

// How far the sweep gets before it comes within the tolerance of the figure.
double FreeDistance(const Sweep& sweep, const Figure& figure) {
  // Nothing is nearer than the gap, so moving by it cannot jump over the figure: a ray facing a
  // wall 3 away steps 3, finds no gap and returns 3. On a miss the result exceeds the sweep's
  // distance, which callers rely on.
  float distance = 0;
  while (distance <= sweep.distance) {
    const double gap = Gap(SweptShapeAt(sweep, sweep.origin + sweep.direction * distance), figure);
    if (gap < kTolerance) break;
    distance += gap;
  }
  return distance;
}

struct Obstacle {
  Collider* collider;
  Figure figure;
};

Vec2 RandomVec(Random& dice, float min, float max) {
  return {dice.Range(min, max), dice.Range(min, max)};
}

// A circle, a box or a star-shaped outline; scaled, and often turned or mirrored.
Obstacle RandomObstacle(Random& dice) {
  SceneObject& object = test::ObjectAt(RandomVec(dice, -4, 4), test::kGroundLayer);
  const Vec2 scale = RandomVec(dice, 0.5f, 1.5f) * Vec2{dice.Roll(0.3f) ? -1 : 1, 1};
  const Vec2 offset = RandomVec(dice, -1, 1), half = RandomVec(dice, 0.1f, 1.5f);
  // Quarter turns keep box edges parallel to the axes, where ties and zero divisions arise that
  // random angles hardly ever meet.
  const float degrees = dice.Roll(0.5f) ? 90.0f * dice.Range(0, 4) : dice.Range(0.0f, 360.0f);

  std::vector<Vec2> corners;
  Obstacle obstacle;
  if (const int kind = dice.Range(0, 3); kind == 0) {
    obstacle.collider = &object.Add<CircleCollider>();
    object.Require<CircleCollider>().SetRadius(half.x);
    // A circle stays round under uneven scale and takes the larger factor. Only x can be negative,
    // by mirroring.
    obstacle.figure.radius = half.x * std::max(std::abs(scale.x), scale.y);
    corners = {{}};
  } else if (kind == 1) {
    obstacle.collider = &object.Add<BoxCollider>();
    object.Require<BoxCollider>().SetSize(half * 2.0f);
    corners = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
  } else {
    for (int i = 0, count = dice.Range(3, 10); i < count; ++i) {
      // The angles only grow, so the outline may be concave but never crosses itself.
      corners.push_back(Direction(360.0f * i / count) * dice.Range(0.3f, 2.0f));
    }
    obstacle.collider = &object.Add<PolygonCollider>();
    object.Require<PolygonCollider>().SetPoints(corners);
  }
  obstacle.collider->SetOffset(offset);
  object.SetLocalScale(scale);
  object.SetRotation(degrees);
  for (const Vec2& corner : corners) {
    // The offset is scaled and turned along with the corner before the position is added, worked
    // out here without the engine's transforms.
    obstacle.figure.corners.push_back(ToPoint(object.Position()) +
                                      ToPoint((corner + offset) * scale) *
                                          std::polar<double>(1, Radians(degrees)));
  }
  return obstacle;
}

Sweep RandomSweep(Random& dice) {
  const Vec2 origin = RandomVec(dice, -5, 5), size = RandomVec(dice, 0.1f, 1.5f);
  const Vec2 way = Direction(dice.Roll(0.4f) ? 90.0f * dice.Range(0, 4) : dice.Range(0.0f, 360.0f));
  // A sweep of length 0 asks only what the shape overlaps at its start.
  const float distance = dice.Roll(0.1f) ? 0 : dice.Range(0.0f, 8.0f);
  const Sweep sweeps[] = {Sweep::Ray(origin, way, distance),
                          Sweep::Box(origin, size, way, distance),
                          Sweep::Circle(origin, size.x, way, distance)};
  return sweeps[dice.Range(0, 3)];
}

// Checks a reported hit on its own terms: the shape touches at the centroid, the distance matches,
// the point lies on both, and the normal leads straight away.
void ExpectTrue(const RaycastHit& hit, const Sweep& sweep, const Figure& figure) {
  const Figure swept = SweptShapeAt(sweep, hit.centroid);
  EXPECT_LT(Gap(swept, figure), kTolerance);
  EXPECT_NEAR(hit.distance, FreeDistance(sweep, figure), 0.01);  // it is vague when grazing
  // A shape that overlaps from the start has no first contact, so point and normal are not
  // checked.
  if (hit.distance == 0) return;
  const Figure point{{ToPoint(hit.point)}};
  EXPECT_LT(std::max(Gap(point, figure), Gap(point, swept)), 1e-3);
  // Only along the true normal does the gap open as fast as the shape moves.
  const Figure lifted = SweptShapeAt(sweep, hit.centroid + hit.normal * 1e-4f);
  // A normal 60 degrees off a flat face would open the gap only half as fast, to 5e-5.
  EXPECT_NEAR(Gap(lifted, figure), 1e-4, 1e-5);
}

TEST(Physics, CastsAgreeWithABruteForceOracle) {
  // The fixed seed repeats the same scenes on every run, so the traced numbers lead back to a
  // failure.
  Random dice(7);
  int hitCount = 0;
  for (int scene = 0; scene < 200 && !HasFailure(); ++scene) {
    std::vector<Obstacle> obstacles;
    for (int i = 0; i < 6; ++i) obstacles.push_back(RandomObstacle(dice));

    for (int i = 0; i < 50; ++i) {
      SCOPED_TRACE(testing::Message() << "scene " << scene << ", sweep " << i);
      const Sweep sweep = RandomSweep(dice);
      // Six places hold a hit on each of the six obstacles, so none is cut off.
      RaycastHit buffer[6], nearestTwo[2];
      const auto hits = Physics::CastAll(sweep, test::kGround, buffer);
      for (const auto& [collider, figure] : obstacles) {
        const auto hit = std::ranges::find(hits, Ref<Collider>(collider), &RaycastHit::collider);
        // Hits and misses both have to agree, so a collider the cast overlooks fails as well.
        ASSERT_EQ(hit != hits.end(), FreeDistance(sweep, figure) <= sweep.distance);
        if (hit != hits.end()) ExpectTrue(*hit, sweep, figure);
      }
      EXPECT_TRUE(std::ranges::is_sorted(hits, {}, &RaycastHit::distance));
      EXPECT_EQ(Physics::Cast(sweep, test::kGround).collider, buffer[0].collider);
      // A buffer too small for the hits must still receive the nearest ones, not the first found.
      Physics::CastAll(sweep, test::kGround, nearestTwo);
      EXPECT_EQ(nearestTwo[1].collider, buffer[1].collider);
      // A ray has no area, so there is no shape to compare. For the others, overlapping means that
      // the nearest hit is at distance 0.
      if (sweep.extents != Vec2{} || sweep.radius > 0) {
        const Shape shape = sweep.radius > 0
                                ? Shape::Circle(sweep.origin, sweep.radius)
                                : Shape::Box(Bounds::Around(sweep.origin, sweep.extents * 2.0f));
        EXPECT_EQ(Physics::Overlaps(shape, test::kGround), buffer[0] && buffer[0].distance == 0);
      }
      hitCount += hits.size();
    }
    // The obstacles must be gone at once, or the next scene would hit colliders its list does not
    // know.
    for (const Obstacle& obstacle : obstacles) obstacle.collider->Owner().DestroyNow();
  }
  // Of 10,000 sweeps enough must hit, or the comparison would prove little.
  EXPECT_GT(hitCount, 5000);
}

}  // namespace
}  // namespace moonleaf
