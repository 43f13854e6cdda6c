// A table that an update has left without a row that the battle needs: the step that needed it
// ends with an error that names the row, and the game goes on.
#include <functional>

#include "battle/combat/Ids.h"
#include "battle/scene/Results.h"
#include "framework/settings/SettingModule.h"
#include "support/LogWatch.h"
#include "support/Panels.h"

namespace moonleaf::test {
namespace {

// The packed table without the row of that key.
template <class Table>
void RemoveRow(int key) {
  const std::string keyCell = ToText(key) + "\t";
  std::string text;
  for (const std::string& line :
       Split(SettingModule::LoadSetting(Table::Layout().FileName()), '\n'))
    if (!line.empty() && !line.starts_with(keyCell)) text += line + "\n";
  Table::LoadFromString(text);
}

class MissingRowsTest;

struct Case {
  std::string name;
  std::function<void()> removeRow;
  std::string error;
  // In a room that has begun, unless it is the room's set-up that needs the row.
  bool inRoom;
  std::function<void(MissingRowsTest&)> act;

  friend void PrintTo(const Case& each, std::ostream* out) { *out << each.name; }
};

class MissingRowsTest : public PanelsFixture, public testing::WithParamInterface<Case> {
 public:
  // In a step of its own, whose end by an error ends no more, as a touch ends only its contact.
  void MeetLater(std::string name) {
    Globals::DelayAction(
        {}, [this, name] { Meet(name); }, 0);
    RunFrames(2);
  }
};

const auto kNone = [](MissingRowsTest&) {};

const Case kCases[] = {
    {"Revive", [] { RemoveRow<ComConfigSettings>(ConfigId::kRevive); }, "ComConfig has no row 10",
     true, [](MissingRowsTest&) { Globals::gameScene->room.curPlayer->SetHP(0, nullptr, true); }},
    {"Seal", [] { RemoveRow<ComConfigSettings>(ConfigId::kPrices); }, "ComConfig has no row 17",
     true, [](MissingRowsTest& test) { test.MeetLater("seal_scroll"); }},
    {"Cure", [] { RemoveRow<NinjutsuSettings>(SkillId::kCure); }, "Ninjutsu has no row 1300", true,
     [](MissingRowsTest&) { Globals::gameScene->characters.HanderCat(SkillId::kCure, 1); }},
    {"Waves", [] { RemoveRow<ComConfigSettings>(ConfigId::kWaves); }, "ComConfig has no row 5",
     false, kNone},
    {"PickUps", [] { RemoveRow<ComConfigSettings>(ConfigId::kPickUpsShown); },
     "ComConfig has no row 8", false, kNone},
    {"Portal",
     [] {
       RemoveRow<ComConfigSettings>(ConfigId::kAdFree);
       SetTable<GameLevelsSettings>({"Id", "Chapter", "Number", "Type", "MapGroup", "Advertise"},
                                    {{"11", "1", "1", "2", "1-2#1", "1"}});
     },
     "ComConfig has no row 15", false, kNone},
    {"MysteryMan",
     [] {
       RemoveRow<ComConfigSettings>(ConfigId::kMystery);
       SetTable<MapGroupSettings>({"GroupId", "Prefab", "Path"}, {{"1", "Map1_13", "bamboo"}});
     },
     "ComConfig has no row 18", false, kNone},
};

TEST_P(MissingRowsTest, EndsOnlyTheStepThatNeedsIt) {
  const Case& test = GetParam();
  if (test.inRoom) Begin();
  test.removeRow();
  ExpectError(test.error);
  if (!test.inRoom) Enter();
  test.act(*this);
  RunSeconds(2);
  EXPECT_EQ(CountLogged(test.error), 1);
  ASSERT_TRUE(Globals::gameScene);
  Globals::OpenMainScene();
  EXPECT_TRUE(RunUntil([] { return !Globals::gameScene; }));
}

// The revive's offer needs its prices; without them the run ends as if no revive were left.
using MissingRevivePrices = PanelsFixture;

TEST_F(MissingRevivePrices, EndTheRun) {
  Begin();
  RemoveRow<ComConfigSettings>(ConfigId::kRevive);
  ExpectError("ComConfig has no row 10");
  Globals::gameScene->room.curPlayer->SetHP(0, nullptr, true);
  ASSERT_TRUE(RunUntil([] { return Globals::gameScene->results.isFinished; }));
  EXPECT_EQ(RunSave::IsDead.Get(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, MissingRowsTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace moonleaf::test
