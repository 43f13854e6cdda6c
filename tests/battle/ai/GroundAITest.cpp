// How monsters on the ground patrol, crawl round walls and jump.
#include <gmock/gmock.h>

#include "MonsterRoom.h"
#include "battle/ai/GroundAI.h"
#include "battle/scene/Ultimate.h"
#include "support/Tables.h"

namespace moonleaf::test {
namespace {

using testing::ElementsAreArray;

using GroundAITest = MonsterRoom;

// The cub walks on a block whose top is at 2, between the block's edge at x = 1 and the room's
// wall. It has to turn a little before the edge, and its lowest point shows that it did not fall
// off.
TEST_F(GroundAITest, APatrolTurnsAtAWallAndAtAnEdge) {
  AddSturdyHero({-5, kStanding});
  AddBlock({{1, 0}, {kRoom.max.x, 2}});
  const Monster& cub = Spawn("fox_cub", {3, 2.3f});
  Bounds visited{cub.GetPos(), cub.GetPos()};
  // The box grows to take in each position, so its sides are the furthest points reached in 600
  // frames.
  for (int frame = 0; frame < 600; ++frame, RunFrames(1)) visited = visited.Including(cub.GetPos());
  EXPECT_NEAR(visited.min.x, 1.4f, 0.4f);
  EXPECT_NEAR(visited.max.x, 5, 0.3f);
  EXPECT_GT(visited.min.y, 2);
}

TEST_F(GroundAITest, CrawlersGoAllTheWayRoundABlockAndRoundTheRoom) {
  using enum WallDir;
  // The directions expected in order. The last repeats the first, which closes the lap.
  struct Lap {
    Vec2 start;
    std::vector<WallDir> faces;
  };
  // The first two laps start on top of the block, whose upper side is at 3.5, and the last two on
  // the floor, once in each direction.
  const Lap laps[] = {
      {{0, 3.8f}, {upright, rightdown, downleft, leftup, upright}},
      {{0, 3.8f}, {upleft, leftdown, downright, rightup, upleft}},
      {{0, 0.3f}, {upright, leftup, downleft, rightdown, upright}},
      {{0, 0.3f}, {upleft, rightup, downright, leftdown, upleft}},
  };
  AddSturdyHero({3, kStanding});
  AddBlock({{-1, 2}, {1, 3.5f}});
  for (int i = 0; i < 8; ++i) {
    // Each lap is run by both crawlers: i = 4 sends a spiderling and i = 5 a snail round laps[2].
    const auto& [start, faces] = laps[i / 2];
    Monster& crawler = Spawn(i % 2 == 0 ? "spiderling" : "snail", start);
    auto& ai = crawler.Owner().Require<GroundAI>();
    std::vector<WallDir> seen{ai.firstDir = faces.front()};
    const auto isRound = [&] {
      // Only changes are noted, so the list grows by one at each corner. The run stops at the
      // fifth entry or when the time is up.
      if (ai.firstDir != seen.back()) seen.push_back(ai.firstDir);
      return seen.size() == faces.size();
    };
    EXPECT_TRUE(RunUntil(isRound, 60 * kFramesPerSecond));
    EXPECT_THAT(seen, ElementsAreArray(faces));
    // The directions alone could match on another surface; the height shows that it is back on the
    // one where it began.
    EXPECT_NEAR(crawler.GetPos().y, start.y, 0.1f);
    crawler.Owner().DestroyNow();
  }
}

TEST_F(GroundAITest, ASlowCrawlerGetsOverACornerAtAnyPhaseOfItsStep) {
  AddSturdyHero({-5, kStanding});
  // Raising the corner by a thousandth at a time, from 1 to about 1.011, makes the snail meet it
  // at a different point of its step each time.
  for (float height = 1; height < 1.012f; height += 0.001f) {
    BoxCollider& block = AddBlock({{1, 0}, {3, height}});
    Monster& snail = Spawn("snail", {0.5f, 0.28f});
    snail.Owner().Require<GroundAI>().firstDir = WallDir::upright;
    // The block's side is at x = 1, so a snail beyond 1.3 is past the corner and on top.
    EXPECT_TRUE(RunUntil([&] { return snail.GetPos().x > 1.3f; })) << height;
    snail.Owner().DestroyNow();
    block.Owner().DestroyNow();
  }
}

TEST_F(GroundAITest, ACrawlerLetsGoUnderAPlankAndCrawlsAgainOnLanding) {
  AddSturdyHero({-5, kStanding});
  // The plank joins the wall at a height of 2, so the climb up that wall ends beneath it.
  AddPlank(3, kRoom.max.x, 2);
  Monster& crawler = Spawn("spiderling", {4.5f, 0.25f});
  auto& ai = crawler.Owner().Require<GroundAI>();
  ai.firstDir = WallDir::upright;
  ASSERT_TRUE(RunUntil([&] { return !ai.isClimbWallMode; }));
  // The height shows that it let go up on the wall, not down on the floor.
  EXPECT_GT(crawler.GetPos().y, 1);
  ASSERT_TRUE(RunUntil([&] { return ai.isClimbWallMode; }));
  // It had set out to the right and now crawls the other way, so a second later it is left of
  // where it started and still on the floor.
  EXPECT_EQ(ai.firstDir, WallDir::upleft);
  RunSeconds(1);
  EXPECT_LT(crawler.GetPos().x, 4.5f);
  EXPECT_LT(crawler.GetPos().y, 0.3f);
}

// Whether it starts there or something pushes it out from under a block, it comes down crawling,
// heading into the floor.
TEST_F(GroundAITest, ACrawlerInTheAirComesDownAndCrawlsOnWhereItLands) {
  using enum WallDir;
  struct Case {
    const char* name;
    WallDir dir;
    bool isPutUpLater;
  };
  AddSturdyHero({-5, kStanding});
  // The first two start in the air at a height of 3. The others start on the floor and are put up
  // there after five frames of crawling.
  for (const auto& [name, dir, isPutUpLater] : {Case{"spiderling", upright, false},
                                                {"snail", upleft, false},
                                                {"spiderling", upleft, true},
                                                {"snail", upright, true}}) {
    Monster& crawler = Spawn(name, {0, isPutUpLater ? 0.25f : 3});
    auto& ai = crawler.Owner().Require<GroundAI>();
    ai.firstDir = dir;
    RunFrames(5);
    if (isPutUpLater) crawler.Owner().SetPosition({0, 3});
    bool crawls = true;
    ASSERT_TRUE(RunUntil([&] {
      // One frame out of the climbing mode makes this false for good, so the mode has to last
      // through the whole fall.
      crawls &= ai.isClimbWallMode;
      return crawler.GetPos().y < 0.3f;
    })) << name;
    const float landing = crawler.GetPos().x;
    RunSeconds(1);
    // Being in the mode is not enough: it must also have covered more than half a unit in the
    // second after landing.
    EXPECT_GT(std::abs(crawler.GetPos().x - landing), 0.5f) << name << isPutUpLater;
    EXPECT_TRUE(crawls && ai.isClimbWallMode) << name << isPutUpLater;
    crawler.Owner().DestroyNow();
  }
}

TEST_F(GroundAITest, ACrawlerHeldOnAWallStaysWhereItIs) {
  AddSturdyHero({-5, kStanding});
  AddBlock({{1, 0}, {3, 4}});
  Monster& crawler = Spawn("spiderling", {0, 0.25f});
  auto& ai = crawler.Owner().Require<GroundAI>();
  ai.firstDir = WallDir::upright;
  ASSERT_TRUE(RunUntil([&] { return crawler.GetPos().y > 1.5f; }));
  // The crawler is stopped halfway up a wall 4 units high, where losing its hold would show as a
  // fall.
  scene.ultimate.isUlting = true;
  const Vec2 held = crawler.GetPos();
  RunSeconds(2);
  EXPECT_LT(Distance(crawler.GetPos(), held), 0.05f);
  scene.ultimate.isUlting = false;
  // Once released it must climb on past 3, which shows that it kept its wall and its direction.
  EXPECT_TRUE(RunUntil([&] { return crawler.GetPos().y > 3; }));
}

TEST_F(GroundAITest, AJumperGoesByTheFirstTwoNumbersOfItsRow) {
  // The table is replaced before the frog is spawned, so its jumps follow this row.
  SetTable<BioSettings>(
      {"Id", "Name", "BioType", "Hp", "MoveMode", "JumpFrequency"},
      {{"1", "Player", "0", "500", "0", "0"}, {"20010", "frog", "1", "100", "0", "0.5|1|30"}});
  AddSturdyHero({-5, kStanding});
  const Monster& frog = Spawn("frog", {3, kStanding});
  // The jump must come within two seconds, so the 30 at the end of the row cannot have served as a
  // wait in seconds.
  EXPECT_TRUE(RunUntil([&] { return frog.GetPos().y > kStanding + 0.3f; }, 2 * kFramesPerSecond));
}

}  // namespace
}  // namespace moonleaf::test
