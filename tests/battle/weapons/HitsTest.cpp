/*
 * Checks that both creature queries refuse a limit outside 0 to kMostHits before they visit
 * anybody.
 */
#include "battle/weapons/Hits.h"

#include "engine/physics/Physics.h"
#include "support/WeaponFixture.h"

namespace moonleaf {
namespace {

using namespace test;

using HitsTest = WeaponFixture;

TEST_F(HitsTest, AQueryLooksAtNoMoreHitsThanItHasRoomFor) {
  const Shape area = Shape::Circle(hero.GetPos(), 1);
  const Sweep sweep = Sweep::Circle(hero.GetPos(), 1, kDown, 1);
  int visits = 0;
  const CreatureVisit count = [&visits](Bio&) { ++visits; };
  ForEachCreatureIn(area, kMostHits, count);
  ForEachCreatureHit(sweep, kMostHits, count);
  EXPECT_EQ(visits, 2);
  // The limit kMostHits itself was accepted above, where each query found one creature. These
  // throw, and the count must stay at 2.
  for (const int mostHits : {-1, kMostHits + 1, 1000}) {
    EXPECT_THROW(ForEachCreatureIn(area, mostHits, count), std::out_of_range);
    EXPECT_THROW(ForEachCreatureHit(sweep, mostHits, count), std::out_of_range);
  }
  EXPECT_EQ(visits, 2);
}

}  // namespace
}  // namespace moonleaf
