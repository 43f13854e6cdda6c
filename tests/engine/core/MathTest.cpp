/*
 * Checks the conversions and transforms where plain arithmetic would overflow, divide by zero or
 * round.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace moonleaf {
namespace {

TEST(Math, DegenerateInputGivesNumbers) {
  EXPECT_EQ(ToInt(1e30), kMaxInt);
  EXPECT_EQ(ToInt(-1e30), -kMaxInt - 1);
  EXPECT_EQ(ToInt(std::nan("")), 0);
  EXPECT_EQ(Normalized({}), Vec2{});
  // A scale of 0 in x cannot be undone, so the inverse sends points to zero instead of to infinity
  // or NaN.
  EXPECT_EQ(Affine::From({1, 2}, 30, {0, 1}).Inverse().Point({3, 4}), Vec2{});
}

TEST(Math, QuarterTurnsAreExact) {
  // The comparison is exact, and 540 degrees has to wrap to 180.
  EXPECT_EQ(Direction(90), kUp);
  EXPECT_EQ(Direction(-90), kDown);
  EXPECT_EQ(Direction(540), kLeft);
}

TEST(Math, InverseUndoesAPlacement) {
  const Affine place = Affine::From({1, 2}, 30, {-2, 3}) * Affine::From({4, 0}, 70, {1, 2});
  EXPECT_LT(Distance(place.Inverse().Point(place.Point({5, 6})), {5, 6}), 1e-4);
}

}  // namespace
}  // namespace moonleaf
