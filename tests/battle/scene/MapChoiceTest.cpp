/*
 * Checks how the next map is chosen: the weighted list read from a room's row, the rule that maps
 * do not repeat until all have been drawn, and the theme that an arena keeps over several rooms.
 * Each test writes its rows, enters a room and then questions the map choice.
 */
#include "battle/scene/ChapterFixture.h"

#include <gmock/gmock.h>

#include <set>

#include "battle/globals/RunSave.h"
#include "battle/scene/MapChoice.h"

namespace moonleaf::test {
namespace {

using testing::ElementsAre;

using MapChoiceTest = ChapterFixture;

// A special entry for a group already in the range replaces its weight, here 10 by 50 for group 2;
// an entry outside it is added.
TEST_F(MapChoiceTest, SpecialMapsJoinTheRanges) {
  SetTable<GameLevelsSettings>({"Id", "Chapter", "Number", "MapGroup", "SpecialMaps"},
                               {{"1", "1", "1", "1-3#10", "2#50|110#5"}});
  Enter();
  EXPECT_THAT(Scene().maps.GetRandMapList(),
              ElementsAre(MapInfo{1, 10}, MapInfo{2, 50}, MapInfo{3, 10}, MapInfo{110, 5}));
}

TEST_F(MapChoiceTest, EachGroupIsDrawnOnceBeforeAnyComesAgain) {
  SetRooms("0-3#10");  // there is no group 0
  Enter();
  // The map of the room counts as the first draw, so two more must complete the three groups.
  std::set<std::string> maps{Scene().room.map->Name()};
  for (int i = 0; i < 2; ++i) {
    Scene().maps.ForgetMap();
    maps.insert(Scene().maps.GetRandWeightMap().value());
  }
  EXPECT_THAT(maps, ElementsAre("Map1_1", "Map1_2", "Map1_3"));
  // With all three used, a fourth draw has to start over instead of coming back empty.
  Scene().maps.ForgetMap();
  EXPECT_TRUE(Scene().maps.GetRandWeightMap());
}

TEST_F(MapChoiceTest, TheArenaKeepsAndChangesItsThemeAndOutlastsItsRows) {
  // Pass 2 has no row and keeps the theme; the row for 3 has Scene 1 and changes it. Pass 40 lies
  // beyond the last row and falls back on that one.
  SetTable<GameLevelsSettings>({"Id", "Chapter", "Number", "MapGroup", "Scene"},
                               {{"1", "-1", "1", "1-4#10", "0"}, {"2", "-1", "3", "1-4#10", "1"}});
  Globals::SetGamePlayMode(Globals::GamePlayMode::Arena);
  const auto themeOfRoom = [](int pass) {
    RunSave::Pass.Set(pass);
    // Forgets the stored map, so that each entry makes a new choice.
    RunSave::LastMapName.Set("");
    Enter();
    return Scene().maps.mapGroup->ChapterScene;
  };
  const int first = themeOfRoom(1);
  EXPECT_EQ(themeOfRoom(2), first);
  EXPECT_NE(themeOfRoom(3), first);
  const int afterTheCycle = themeOfRoom(40);
  EXPECT_EQ(Scene().room.curGameLevelConfig->Id, 2);
  EXPECT_EQ(Scene().run.passAll, kMaxInt);
  EXPECT_EQ(RunSave::UsedTheme.Get(), std::to_string(afterTheCycle));
}

}  // namespace
}  // namespace moonleaf::test
