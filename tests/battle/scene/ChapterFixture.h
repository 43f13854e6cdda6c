// A run of chapter 1 in the real battle scene, its rooms drawn from five map groups.
#pragma once

#include <string>
#include <vector>

#include "battle/scene/Loot.h"
#include "support/Run.h"
#include "support/Tables.h"

namespace moonleaf::test {

// The constructor fills the tables, and a test may replace them through SetDrops and SetRooms.
// That has to happen before Enter, which sets up the room from them.
class ChapterFixture : public RunFixture {
 protected:
  ChapterFixture() {
    SetTable<MapGroupSettings>({"GroupId", "Prefab", "Path", "ChapterScene", "SpecialMonster"},
                               {{"1", "Map1_1", "bamboo", "1", "7#101^50-201^-3-9"},
                                {"2", "Map1_2", "bamboo", "1", "0"},
                                {"3", "Map1_3", "bamboo", "2", "0"},
                                {"4", "Map1_0", "bamboo", "2", "0"},
                                {"5", "Map1_10", "bamboo", "3", "0"}});
    SetDrops("100^10001^2");
    // Groups 1 to 3, each with weight 10; the other two are drawn only if a test asks for them.
    SetRooms("1-3#10");
  }

  // A single row with id 1, the one that the Drop column of SetRooms refers to.
  static void SetDrops(const std::string& sets) {
    SetTable<DropSettings>({"Id", "DropGrope"}, {{"1", sets}});
  }

  // Gives chapter 1 the rooms 0 to 4 with ids 10 to 14, alike except for their number.
  static void SetRooms(const std::string& groups, const std::string& type = "2") {
    std::vector<std::vector<std::string>> rows;
    for (const std::string number : {"0", "1", "2", "3", "4"}) {
      rows.push_back({"1" + number, "1", number, type, groups, "100", "5", "1", "1^50^20|2^10"});
    }
    SetTable<GameLevelsSettings>({"Id", "Chapter", "Number", "Type", "MapGroup", "HpDifficulty",
                                  "MobsCoin", "Drop", "LoveDrop"},
                                 rows);
  }

  // Sums the amounts, not the entries: one entry can stand for several pieces of an item.
  static int CountOf(int item) {
    int count = 0;
    for (const DropGroup& drop : Scene().loot.curDrop)
      count += drop.selectID == item ? drop.num : 0;
    return count;
  }
};

}  // namespace moonleaf::test
