// Where creatures may stand, and what they can see.
#include "battle/creature/BioFixture.h"

#include "battle/combat/Ids.h"
#include "battle/creature/Monster.h"
#include "engine/core/Random.h"
#include "support/Level.h"

namespace moonleaf::test {
namespace {

using BioPlacesTest = BioFixture;

TEST_F(BioPlacesTest, SafePlacesStandInTheRingAroundThePointAndAnEarlierPlace) {
  Random::Game().Rig({});
  const ComConfigSetting& ring = *ComConfigSettings::Get(ConfigId::kCopies);
  const auto isInRing = [&](Vec2 center, Vec2 place) {
    const float distance = Distance(center, place);
    return distance > ring.Param1 / 100.0f && distance < ring.Param2 / 100.0f;
  };
  Monster& monster = AddMonster({-4, kStanding});
  RunFrames(1);
  constexpr float kOnTheFloor = 1;  // a place is a little above it, to fall onto it
  const Vec2 pos{0, kStanding};
  for (int i = 0; i < 10; ++i) {
    const Vec2 place = monster.GetSafePos(monster, pos, {});
    EXPECT_TRUE(isInRing(pos, place)) << place.x;
    EXPECT_LT(place.y, kOnTheFloor);
  }
  const Vec2 earlier{2.5f, kStanding};
  const Vec2 next = monster.GetSafePos(monster, pos, std::array{earlier});
  EXPECT_TRUE(isInRing(pos, next) && isInRing(earlier, next)) << next.x;
  EXPECT_LT(next.y, kOnTheFloor);

  const Vec2 floating = monster.GetSafePos(monster, {0, 5}, {});
  EXPECT_GT(floating.y, 2) << "no ground lies in the ring, so it floats near the point";
}

TEST_F(BioPlacesTest, FreePointsAreClearOfWallsAndSeeTheHero) {
  Random::Game().Rig({});
  AddBlock({{1, 0}, {2, 6}});
  AddPlank(-5, 1, 2);
  RunFrames(1);
  EXPECT_TRUE(Bio::LookMonster({-1, 4}));
  EXPECT_FALSE(Bio::LookMonster({3, 1}));
  for (int i = 0; i < 20; ++i) {
    const Vec2 point = hero.GetPoint({0, 3}, 2.75f);
    EXPECT_LT(point.x, 0.8f);
    EXPECT_NE(point, hero.GetPos());
  }
}

// After a blocked first try, a retry that lands on either edge of the ring from 2 to 3.5 counts.
TEST_F(BioPlacesTest, RetriesTakeTheEdgesOfTheirRing) {
  const Vec2 center{0, 3};
  AddBlock(Bounds::Around(center, {1, 1}));
  RunFrames(1);
  struct Case {
    float r;
    bool isTaken;
  };
  for (const Case& ring : {Case{2, true}, Case{3.5f, true}, Case{3.6f, false}}) {
    // The first try falls on the centre, every retry at r to its right.
    int draws = 0;
    Random::Game().Rig([&draws] { return draws++ < 2 || draws % 2 == 0 ? 0.5f : 1; });
    const Vec2 expected = ring.isTaken ? center + Vec2(ring.r, 0) : hero.GetPos();
    EXPECT_EQ(hero.GetPoint(center, ring.r), expected) << ring.r;
  }
}

}  // namespace
}  // namespace moonleaf::test
