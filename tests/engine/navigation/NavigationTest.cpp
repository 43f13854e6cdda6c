/*
 * Builds small levels from blocks, scans them and checks the routes found through them, directly
 * or through a Seeker that answers later. The scan has to follow the last block, since routes are
 * searched in what it recorded.
 */
#include "engine/navigation/Navigation.h"

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "support/Frames.h"
#include "support/Level.h"

namespace moonleaf {
namespace {

using namespace test;

const Bounds kRoom{{0, 0}, {20, 10}};

void Scan() {
  auto& scanner = SceneObject::Create("scanner").Add<NavScanner>();
  scanner.obstacles = kGround;
  scanner.Scan(kRoom);
}

TEST(Navigation, FindsAShortRouteThatKeepsClearOfTheWalls) {
  AddWallsAround(kRoom);
  // The first wall is only 0.05 thick and leaves a way over its top; the second leaves one beneath
  // it, so the route must climb and then dive.
  AddBlock({{6, 0}, {6.05f, 7}});
  AddBlock({{13, 3}, {14, 10}});
  Scan();
  Vec2 at{2, 2};
  const Vec2 goal{18, 8};
  const Route route = NavScanner::FindRoute(at, goal);
  ASSERT_FALSE(route.error);
  float length = 0;
  for (const Vec2& next : route.wayPoints) {
    const float hop = Distance(at, next);
    EXPECT_LE(hop, 1);
    // Sweeping a circle along each hop proves the space between way points clear, not just the
    // points themselves.
    EXPECT_FALSE(Physics::Cast(Sweep::Circle(at, 0.25f, next - at, hop), kGround));
    length += hop;
    at = next;
  }
  EXPECT_EQ(at, goal);
  EXPECT_LT(length, 1.05f * 23.5f);  // a taut string around the walls and their clearance

  // Feet on the floor are nearer to it than a route may come.
  EXPECT_FALSE(NavScanner::FindRoute({2, 0}, {18, 0}).error);
}

TEST(Navigation, ReportsAnErrorWhereThereIsNoWay) {
  // No scan has been made yet, which has to be an error and not a crash.
  EXPECT_TRUE(NavScanner::FindRoute({2, 2}, {3, 3}).error);
  // The wall reaches past the room's floor and ceiling, so no gap remains.
  AddBlock({{10, -1}, {10.05f, 11}});
  Scan();
  EXPECT_TRUE(NavScanner::FindRoute({2, 2}, {18, 2}).error);
  EXPECT_TRUE(NavScanner::FindRoute({2, 2}, {-1e9f, 2}).error);
  EXPECT_FALSE(NavScanner::FindRoute({2, 2}, {2, 2}).error);
}

TEST(Seeker, AnswersTheLastRequestLaterUnlessDeactivated) {
  Scan();
  auto& seeker = SceneObject::Create("bat").Add<Seeker>();
  std::vector<Vec2> goals;
  const auto note = [&](const Route& route) {
    EXPECT_TRUE(seeker.IsDone());
    goals.push_back(route.wayPoints.back());
  };
  seeker.StartPath({1, 1}, {4, 4}, note);
  seeker.StartPath({1, 1}, {5, 5}, note);
  EXPECT_FALSE(seeker.IsDone());
  RunSeconds(0.2);
  // Deactivating drops this request for good; activating again must not revive it, so only the
  // goal {5, 5} is noted.
  seeker.StartPath({1, 1}, {6, 6}, note);
  seeker.Owner().SetActive(false);
  seeker.Owner().SetActive(true);
  RunSeconds(0.2);
  EXPECT_EQ(goals, (std::vector{Vec2{5, 5}}));
  EXPECT_TRUE(seeker.IsDone());
}

}  // namespace
}  // namespace moonleaf
