/*
 * Checks FindImpact and ConvexPieces on plain geometry, without a scene. The sweeps run against a
 * floor whose top is at y = 0, so the expected normals and distances can be read off the numbers.
 * The pieces of an outline are judged by their count and by their summed area.
 */
#include "engine/physics/Shape.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/physics/ConvexPieces.h"

namespace moonleaf {
namespace {

const Shape kFloor = Shape::Box({{-10, -1}, {10, 0}});

TEST(Shape, UprightFacesHaveExactNormals) {
  std::mt19937 dice(1);
  const auto roll = [&](float min, float max) {
    return std::uniform_real_distribution(min, max)(dice);
  };
  // The same flat top as kFloor, but with slanted neighbours, whose normals must not leak into
  // hits on the top.
  Edge ramp[] = {{{-10, 0}}, {{10.3f, 0}}, {{14, -3}}, {{-12, -3}}};
  for (const Shape& floor : {kFloor, Shape::Polygon(ramp)}) {
    for (int i = 0; i < 10000; ++i) {
      // The way drifts at most 1 sideways per unit down, so a start within 3 of the middle and at
      // most 3 up lands within 6, well away from the corners.
      const Vec2 from{roll(-3, 3), roll(1, 3)}, way{roll(-1, 1), -1};
      for (const Sweep& sweep : {Sweep::Ray(from, way, 9), Sweep::Circle(from, roll(0, 1), way, 9),
                                 Sweep::Box(from, {roll(0.1f, 2), roll(0.1f, 2)}, way, 9)}) {
        const auto impact = FindImpact(sweep, floor);
        ASSERT_TRUE(impact);
        ASSERT_EQ(impact->normal, kUp);
        ASSERT_NEAR(impact->point.y, 0, 1e-5);
      }
    }
  }
}

TEST(Shape, StartingInsideOrOnTheSurface) {
  const struct {
    const char* name;
    Sweep sweep;
    // Empty where the sweep must report no impact at all.
    std::optional<Vec2> normal;
  } cases[] = {
      {"sunk box", Sweep::Box({0, 0.4f}, {1, 1}, kRight, 1), kUp},
      {"sunk circle on the spot", Sweep::Circle({0, 0.4f}, 0.5f, {}, 0), kUp},
      {"buried ray", Sweep::Ray({0, -0.5f}, kRight, 1), kLeft},
      {"resting box pressed down", Sweep::Box({0, 0.5f}, {1, 1}, kDown, 0), kUp},
      {"resting box sliding", Sweep::Box({0, 0.5f}, {1, 1}, kRight, 1), {}},
      {"resting box lifted", Sweep::Box({0, 0.5f}, {1, 1}, kUp, 1), {}},
      {"resting circle rolling", Sweep::Circle({0, 0.5f}, 0.5f, kLeft, 1), {}},
      {"ray leaving", Sweep::Ray({0, 0}, kUp, 1), {}},
      {"ray down the very edge", Sweep::Ray({10, 0}, kDown, 1), kUp},
  };
  for (const auto& [name, sweep, normal] : cases) {
    const auto impact = FindImpact(sweep, kFloor);
    ASSERT_EQ(impact.has_value(), normal.has_value()) << name;
    if (!impact) continue;
    EXPECT_EQ(impact->distance, 0) << name;
    EXPECT_EQ(impact->normal, normal) << name;
  }
}

// The shoelace sum, whose sign depends on the winding.
float Area(std::span<const Vec2> polygon) {
  float area = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]) / 2;
  }
  return area;
}

TEST(ConvexPieces, CoverTheOutlineExactly) {
  const struct {
    std::vector<Vec2> outline;
    std::size_t mostPieces;
  } cases[] = {
      // Clockwise, with a flat corner and a doubled one.
      {{{0, 0}, {0, 2}, {1, 2}, {2, 2}, {2, 2}, {2, 0}}, 1},
      {{{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}, 3},
      // A frame in one stroke.
      {{{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0}, {1, 1}, {1, 5}, {5, 5}, {5, 1}, {1, 1}}, 5},
  };
  for (const auto& [outline, mostPieces] : cases) {
    const auto pieces = ConvexPieces(outline);
    EXPECT_LE(pieces.size(), mostPieces);
    float area = 0;
    // Added without abs, so a piece wound the wrong way would lower the sum. The frame, for
    // instance, must give 36 - 16 = 20.
    for (const auto& piece : pieces) area += Area(piece);
    EXPECT_FLOAT_EQ(area, std::abs(Area(outline)));
  }
}

TEST(ConvexPieces, RefuseWhatIsNoOutline) {
  // Nothing, three points on one line, and an outline that crosses itself although its signed area
  // is 1, not zero.
  const std::vector<Vec2> cases[] = {
      {}, {{0, 0}, {1, 1}, {2, 2}}, {{0, 0}, {2, 2}, {2, 0}, {0, 3}}};
  for (const auto& outline : cases) EXPECT_THROW(ConvexPieces(outline), std::invalid_argument);
}

}  // namespace
}  // namespace moonleaf
