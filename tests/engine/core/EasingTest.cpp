/*
 * Ties the two halves of the easing code together by summing each curve's slope and comparing the
 * running sum with the curve itself, then pins a few curves to known values by name.
 */
#include "engine/core/Easing.h"

#include <gtest/gtest.h>

namespace moonleaf {
namespace {

TEST(Easing, SlopesAddUpToTheCurves) {
  constexpr int kSteps = 20000;
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease ease{i};
    double sum = 0;
    for (int step = 0; step < kSteps; ++step) {
      // Sampling the middle of each step keeps the sum close to the integral. As it starts at 0,
      // the curves must too.
      sum += EasedSlope(ease, (step + 0.5f) / kSteps) / kSteps;
      ASSERT_NEAR(sum, Eased(ease, (step + 1.0f) / kSteps), 0.005) << EaseName(ease) << step;
    }
  }
}

TEST(Easing, NamesLeadToTheKnownCurves) {
  const std::pair<const char*, float> atAQuarter[] = {
      {"OutQuad", 0.4375f},     {"EaseInCubic", 0.015625f}, {"InOutSine", 0.146447f},
      {"OutBounce", 0.472656f}, {"InBack", -0.064137f},     {"OutElastic", 0.911612f}};
  for (const auto& [name, value] : atAQuarter) {
    EXPECT_NEAR(Eased(EaseByName(name).value(), 0.25f), value, 1e-5) << name;
  }
  // A curve's name needs its direction; the prefix "Ease" is optional.
  EXPECT_FALSE(EaseByName("Quad"));
}

}  // namespace
}  // namespace moonleaf
