#include "support/Run.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "battle/combat/AttrTypeGroup.h"
#include "battle/globals/RunSave.h"
#include "battle/movement/Fsm2d.h"
#include "battle/scene/BioWave.h"
#include "battle/scene/GroundSites.h"
#include "battle/scene/Loot.h"
#include "battle/scene/MapChoice.h"
#include "battle/world/DropCoin.h"
#include "engine/assets/Archive.h"
#include "engine/core/Json.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "framework/resources/ZResourceModule.h"
#include "support/LogWatch.h"
#include "support/Tables.h"

namespace moonleaf::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Rows = std::vector<std::vector<std::string>>;

class RunTest : public RunFixture {
 protected:
  RunTest() {
    SetTable<MapGroupSettings>({"GroupId", "Prefab", "Path", "ChapterScene", "SpecialMonster"},
                               {{"1", "Map1_1", "bamboo", "1", "7#101^50-201^-3-9"},
                                {"2", "Map1_2", "bamboo", "1", "0"},
                                {"3", "Map1_3", "bamboo", "2", "0"},
                                {"4", "Map1_0", "bamboo", "2", "0"},
                                {"5", "Map1_10", "bamboo", "3", "0"}});
    SetDrops("100^10001^2");
    SetRooms("1-3#10");
  }

  static void SetDrops(const std::string& sets) {
    SetTable<DropSettings>({"Id", "DropGrope"}, {{"1", sets}});
  }

  static void SetRooms(const std::string& groups, const std::string& type = "2") {
    Rows rows;
    for (const std::string number : {"0", "1", "2", "3", "4"}) {
      rows.push_back({"1" + number, "1", number, type, groups, "100", "5", "1", "1^50^20|2^10"});
    }
    SetTable<GameLevelsSettings>({"Id", "Chapter", "Number", "Type", "MapGroup", "HpDifficulty",
                                  "MobsCoin", "Drop", "LoveDrop"},
                                 rows);
  }

  static int CountOf(int item) {
    int count = 0;
    for (const DropGroup& drop : Scene().loot.curDrop)
      count += drop.selectID == item ? drop.num : 0;
    return count;
  }

  static int Appeared() {
    return std::ranges::count_if(Scene().room.curMonsterList, [](Ref<Monster> monster) {
      return monster && !monster->isDead && monster->Owner().Active();
    });
  }
};

TEST_F(RunTest, ResumesInTheSameRoomWithItsHealthCoinsAndLoot) {
  Enter();
  FinishRoom();
  FinishRoom();
  RunFrames(2);
  Hero().SetHP(37, nullptr, true);
  const std::string map = Scene().room.map->Name();
  const std::string used = RunSave::UseedMapList.Get();
  const int coins = Scene().run.dropCoin;
  const auto kills = Scene().run.killBio.size();
  ASSERT_GT(coins, 0);

  Enter();
  RunFrames(2);
  EXPECT_EQ(Scene().run.pass, 3);
  EXPECT_EQ(Scene().room.map->Name(), map);
  EXPECT_EQ(RunSave::UseedMapList.Get(), used);
  EXPECT_EQ(Hero().attr->curHp, 37);
  EXPECT_EQ(Scene().run.dropCoin, coins);
  EXPECT_EQ(Scene().run.killBio.size(), kills);
  EXPECT_EQ(CountOf(10001), 6);
}

TEST_F(RunTest, ARoomRestoredAsClearedIsOpenAndPaysNothingMore) {
  Enter();
  ClearRoom();
  const int coins = Scene().run.dropCoin;
  Enter();
  RunSeconds(2);
  EXPECT_THAT(Scene().room.curMonsterList, IsEmpty());
  EXPECT_TRUE(Scene().room.map->Find("outdoor/chuansongmen")->Active());
  EXPECT_FALSE(Scene().room.map->Find("scenes_airwall")->Active());
  EXPECT_EQ(Scene().run.dropCoin, coins);
  EXPECT_EQ(CountOf(10001), 2);
}

TEST_F(RunTest, ARestartDuringTheFadeDrawsTheNextMap) {
  Enter();
  const std::string first = Scene().room.map->Name();
  ClearRoom();
  StepIntoPortal();
  EXPECT_EQ(RunSave::LastMapName.Get(), "");
  Enter();
  EXPECT_EQ(Scene().run.pass, 2);
  EXPECT_FALSE(Scene().room.isPassClear);
  EXPECT_NE(Scene().room.map->Name(), first);
}

TEST_F(RunTest, AStoredRunOfAnotherChapterIsForgottenAndRubbishIsSkipped) {
  RunSave::Pass.Set(3);
  RunSave::DropCoin.Set(50);
  RunSave::LastMapName.Set("Map11_4");
  Enter();
  EXPECT_EQ(Scene().run.pass, 0);
  EXPECT_EQ(Scene().run.dropCoin, 0);

  RunSave::LastMapName.Set("Map1_404");
  RunSave::DropTemp.Set("x|107^3|999999^1|107|107^1^1|");
  RunSave::KillBio.Set("^|987654^2");
  Enter();
  EXPECT_TRUE(Scene().room.isLoadedMap);
  EXPECT_EQ(CountOf(107), 3);
  EXPECT_EQ(CountOf(999999), 0);
  EXPECT_TRUE(Scene().run.killBio.empty());
}

TEST_F(RunTest, ReadsTheRowAndTheGroup) {
  SetRooms("1-1#1");
  Enter();
  const Loot& loot = Scene().loot;
  EXPECT_EQ(loot.normal.coins.min, 5);
  EXPECT_EQ(loot.normal.coins.max, 5);
  ASSERT_EQ(loot.dropLoveInfoList.size(), 1u);
  EXPECT_FLOAT_EQ(loot.dropLoveInfoList[0].hpRecover, 0.2f);
  ASSERT_EQ(Scene().room.mapAttrList.size(), 1u);
  EXPECT_THAT(Scene().room.mapAttrList[0].attr,
              ElementsAre(std::pair(101, 50.0f), std::pair(201, -3.0f)));
}

TEST_F(RunTest, SpecialMapsJoinTheRanges) {
  SetTable<GameLevelsSettings>({"Id", "Chapter", "Number", "MapGroup", "SpecialMaps"},
                               {{"1", "1", "1", "1-3#10", "2#50|110#5"}});
  Enter();
  EXPECT_THAT(Scene().maps.GetRandMapList(),
              ElementsAre(MapInfo{1, 10}, MapInfo{2, 50}, MapInfo{3, 10}, MapInfo{110, 5}));
}

TEST_F(RunTest, EachGroupIsDrawnOnceBeforeAnyComesAgain) {
  SetRooms("0-3#10");  // there is no group 0
  Enter();
  std::set<std::string> maps{Scene().room.map->Name()};
  for (int i = 0; i < 2; ++i) {
    Scene().maps.ForgetMap();
    maps.insert(Scene().maps.GetRandWeightMap().value());
  }
  EXPECT_THAT(maps, ElementsAre("Map1_1", "Map1_2", "Map1_3"));
  Scene().maps.ForgetMap();
  EXPECT_TRUE(Scene().maps.GetRandWeightMap());
}

TEST_F(RunTest, TheArenaKeepsAndChangesItsThemeAndOutlastsItsRows) {
  SetTable<GameLevelsSettings>({"Id", "Chapter", "Number", "MapGroup", "Scene"},
                               {{"1", "-1", "1", "1-4#10", "0"}, {"2", "-1", "3", "1-4#10", "1"}});
  Globals::SetGamePlayMode(Globals::GamePlayMode::Arena);
  const auto themeOfRoom = [](int pass) {
    RunSave::Pass.Set(pass);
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

TEST_F(RunTest, ItemsAreCreditedAtOnceAndDealtOutEvenly) {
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

TEST_F(RunTest, TheTreasureBonusCountsTwiceInTheTotal) {
  SetDrops("10^10001^1|30^107^1");
  Enter();
  Scene().run.curPlayerAttr->TreasureDrop.SetVal(20);
  Scene().loot.ReadRow(*Scene().room.curGameLevelConfig);
  for (const auto& [roll, item] : {std::pair(30, 10001), {31, 107}, {60, 107}, {61, 0}}) {
    Scene().loot.curDrop.clear();
    Random::Game().Rig([draw = (roll + 0.5f) / 81] { return draw; });
    Scene().loot.CheckBioDropItem();
    EXPECT_EQ(Scene().loot.curDrop.empty() ? 0 : Scene().loot.curDrop[0].selectID, item) << roll;
  }
}

TEST_F(RunTest, CoinsAreBankedWithTheirBonusAndFlyToTheHero) {
  Enter();
  Scene().run.curPlayerAttr->CoinDrop2.SetVal(0.5f);
  const int monsters = std::ssize(Scene().room.curMonsterList);
  ClearRoom();
  EXPECT_EQ(RunSave::DropCoin.Get(), monsters * 5 * 3 / 2);
  EXPECT_FALSE(Scene().loot.curDropCoin.empty());
  EXPECT_TRUE(RunUntil([] { return Scene().loot.curDropCoin.empty(); }));
}

TEST_F(RunTest, AWaveFollowsWhenTheLastIsDeadOrItsTimeIsUp) {
  SetRooms("2-2#1");
  for (const bool slay : {true, false}) {
    Enter();
    const BioWave& waves = *Scene().room.bioWave;
    ASSERT_GT(waves.wave.size(), 1u);
    EXPECT_EQ(Appeared(), 0);
    ASSERT_TRUE(RunUntil([&] { return Appeared() == waves.wave[0]->ChildCount(); }));
    RunFrames(2);
    if (slay) Slay();
    RunFrames(2);
    EXPECT_EQ(waves.curWaveNum, slay ? 2 : 1);
    EXPECT_TRUE(RunUntil([&] { return waves.curWaveNum == 2; }, 15 * kFramesPerSecond));
    EXPECT_FALSE(Scene().room.isPassClear);
  }
}

TEST_F(RunTest, TheBossIsIntroducedBeforeItAppears) {
  SetRooms("5-5#1", "5");
  RunSave::Pass.Set(2);
  Enter();
  const SceneObject& introduction = *World::Find("BossUI");
  EXPECT_TRUE(introduction.Find("boss/oni_lord"));
  ASSERT_TRUE(RunUntil([&] { return !introduction.Active(); }));
  EXPECT_EQ(Appeared(), 0);
  ASSERT_TRUE(RunUntil([] { return Appeared() == 1; }));
  EXPECT_TRUE(World::Find("bossBar"));
  ClearRoom();
  EXPECT_FALSE(World::Find("bossBar"));
}

// The game's first room without its waves of monsters and without the wall before its portal.
void InstallBareRoom() {
  const std::string bundle = *ZResourceModule::GetAbFullPath("map/bamboo/map1_1");
  const Value room = ParseJson(Archive(bundle).Read("Map1_1.template"));
  const Value bare = ParseJson(R"({
    "children": {
      "scenes_airwall": null,
      "bio": { "components": { "BioWave": null }, "children": { "MonsterParent": { "children": null } } }
    }
  })");
  HeadlessGame::InstallAsset("Map/bamboo/Map1_1", "template", ToJson(Merged(room, bare)));
}

TEST_F(RunTest, AMapWithoutWavesOrAWallStillStartsAndOpens) {
  SetRooms("1-1#1");
  InstallBareRoom();
  Enter();
  ASSERT_TRUE(Scene().room.isLoadedMap);
  EXPECT_FALSE(Scene().room.bioWave);
  EXPECT_FALSE(Scene().room.map->Find("scenes_airwall"));
  ASSERT_TRUE(RunUntil([] { return Scene().room.isPassClear; }));
  EXPECT_TRUE(Scene().room.map->Find("outdoor/chuansongmen")->Active());
  const int pass = Scene().run.pass;
  const Ref<SceneObject> left = Scene().room.map;
  StepIntoPortal();
  ASSERT_TRUE(RunUntil([left] { return !left && Scene().room.isPassClear; }));
  EXPECT_EQ(Scene().run.pass, pass + 1);
}

TEST_F(RunTest, AChapterWithoutRowsIsAnErrorAndNoCrash) {
  ExpectError("GameLevels has no row");
  Enter(3);
  RunFrames(10);
  EXPECT_FALSE(Scene().room.isLoadedMap);
}

TEST_F(RunTest, GroundSitesAreFreeAndHopsLeadToTheTarget) {
  SetRooms("1-1#1");
  Enter();
  RunFrames(2);
  const Room& room = Scene().room;
  const Bounds barrier = room.map->Find("scenes_airwall")->Require<Collider>().GetBounds();
  const std::vector<PosInfo> sites = Scene().sites.ScanGroundSite(Hero(), 10);
  ASSERT_GT(sites.size(), 50u);
  for (const PosInfo& site : sites) {
    EXPECT_TRUE(room.box->Contains(site.pos) && !barrier.Contains(site.pos));
    EXPECT_FALSE(Physics::Overlaps(Shape::Box(Bounds::Around(site.pos, Hero().fsm->Box().Size())),
                                   room.sel));
  }

  const Monster& monster = *room.curMonsterList.back();
  const std::vector<PosInfo> hops = GroundSites::FindPath(monster, Hero(), sites);
  ASSERT_GT(hops.size(), 1u);
  for (std::size_t i = 1; i < hops.size(); ++i) {
    EXPECT_NEAR(Distance(hops[i - 1].pos, hops[i].pos), 2.25f, 0.75f);
  }
  EXPECT_LT(hops.back().targetMag, 4);
  const Vec2 hero = Hero().Owner().Position();
  EXPECT_THAT(GroundSites::FindPath(monster, Hero(), {{hero}, {hero + kRight * 2.0f}}), IsEmpty());
}

}  // namespace
}  // namespace moonleaf::test
