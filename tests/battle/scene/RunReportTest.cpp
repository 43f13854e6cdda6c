// What the end of a run reports.
#include "battle/scene/RunReport.h"

#include "battle/scene/RunState.h"
#include "support/BattleFixture.h"

namespace moonleaf::test {
namespace {

using RunReportTest = BattleFixture;

TEST_F(RunReportTest, TheProgressIsTheExactShareRoundedUpAndKeptWithinItsBounds) {
  // Worked through: 1 of 3 is 33.3 and becomes 34, while 1 of 50 is 2 and is lifted to 5. A full
  // 10 of 10 stays at 99, 7 of 10 must not be rounded up to 71, and 0 of 0 gives 5.
  const struct {
    int pass, passAll, percent;
  } kCases[] = {
      {6, 10, 60}, {3, 10, 30}, {7, 10, 70}, {1, 3, 34},  {2, 3, 67},   {1, 7, 15},
      {0, 10, 5},  {1, 50, 5},  {3, 50, 6},  {9, 10, 90}, {10, 10, 99}, {0, 0, 5},
  };
  for (const auto& each : kCases) {
    scene.run.pass = each.pass;
    scene.run.passAll = each.passAll;
    EXPECT_EQ(RunReport(scene).GetResultScore(), each.percent)
        << each.pass << " of " << each.passAll;
  }
}

}  // namespace
}  // namespace moonleaf::test
