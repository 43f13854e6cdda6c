/*
 * Checks what a room gives: the items drawn on entering and dealt to its monsters, the odds of
 * each item, and the coins of the monsters killed. Each test sets its drops or bonuses first, then
 * enters the room and reads the loot and the save.
 */
#include "battle/scene/ChapterFixture.h"

#include <numeric>

#include "battle/combat/AttrTypeGroup.h"
#include "battle/globals/RunSave.h"
#include "battle/world/DropCoin.h"
#include "engine/core/Random.h"

namespace moonleaf::test {
namespace {

using LootTest = ChapterFixture;

// Two sets with the same item merge into one entry of 2, and item 0 adds nothing. The 3 + 2 = 5
// pieces are spread so that no monster holds over one more than another.
TEST_F(LootTest, ItemsAreCreditedAtOnceAndDealtOutEvenly) {
  SetDrops("1^100101^3#1^10001^1#1^10001^1#1^0^1");
  Enter();
  EXPECT_EQ(Scene().loot.curDrop.size(), 2u);
  EXPECT_EQ(CountOf(100101), 3);
  EXPECT_EQ(CountOf(10001), 2);
  std::vector<int> shares;
  for (const auto monster : Scene().room.curMonsterList)
    shares.push_back(std::ssize(monster->dropIDList));
  EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), 5);
  EXPECT_LE(std::ranges::max(shares) - std::ranges::min(shares), 1);
}

TEST_F(LootTest, TheTreasureBonusCountsTwiceInTheTotal) {
  SetDrops("10^10001^1|30^107^1");
  Enter();
  Scene().run.curPlayerAttr->TreasureDrop.SetVal(20);
  Scene().loot.ReadRow(*Scene().room.curGameLevelConfig);
  // The total is 10 + 30 + 2 * 20 = 80, so rolls run from 0 to 80, which is 81 values. The first
  // item wins up to 10 + 20 = 30, the second up to 60, and the rest give nothing. The half puts
  // the draw in the middle of its roll.
  for (const auto& [roll, item] : {std::pair(30, 10001), {31, 107}, {60, 107}, {61, 0}}) {
    Scene().loot.curDrop.clear();
    Random::Game().Rig([draw = (roll + 0.5f) / 81] { return draw; });
    Scene().loot.CheckBioDropItem();
    EXPECT_EQ(Scene().loot.curDrop.empty() ? 0 : Scene().loot.curDrop[0].selectID, item) << roll;
  }
}

TEST_F(LootTest, CoinsAreBankedWithTheirBonusAndFlyToTheHero) {
  Enter();
  Scene().run.curPlayerAttr->CoinDrop2.SetVal(0.5f);
  const int monsters = std::ssize(Scene().room.curMonsterList);
  ClearRoom();
  // Each monster is worth 5, and half as much again is added. The sum is rounded down: 3 monsters
  // give 22.
  EXPECT_EQ(RunSave::DropCoin.Get(), monsters * 5 * 3 / 2);
  EXPECT_FALSE(Scene().loot.curDropCoin.empty());
  EXPECT_TRUE(RunUntil([] { return Scene().loot.curDropCoin.empty(); }));
}

}  // namespace
}  // namespace moonleaf::test
