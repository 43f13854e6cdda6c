/*
 * Plays rooms in a headless game and checks what a run stores, restores and shows. The tests write
 * RunSave and the settings tables before they call Enter, because the run takes its state from
 * them on the way in. A second Enter acts as a restart, so whatever survives it must have come
 * through RunSave. Several tests narrow the draw with SetRooms or replace a map's asset to reach
 * waves, a boss or a bare room. Checks on later events first let frames pass or wait for a
 * condition.
 */
#include "battle/scene/ChapterFixture.h"

#include <gmock/gmock.h>

#include "battle/combat/AttrTypeGroup.h"
#include "battle/globals/RunSave.h"
#include "battle/movement/Fsm2d.h"
#include "battle/scene/BioWave.h"
#include "battle/scene/GroundSites.h"
#include "battle/scene/Revive.h"
#include "battle/world/DropCoin.h"
#include "engine/assets/Archive.h"
#include "engine/core/Json.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "framework/audio/AudioManager.h"
#include "framework/resources/ZResourceModule.h"
#include "support/LogWatch.h"

namespace moonleaf::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RunTest : public ChapterFixture {
 protected:
  // Counts the monsters that are alive and whose objects are active. The list can also hold
  // monsters that have not appeared yet or references that have become empty, so its size would
  // not do.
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
  // An odd value well away from full health, so that a hero restored with fresh health would be
  // noticed.
  Hero().SetHP(37, nullptr, true);
  // The values are copied here because the second Enter replaces the scene they come from.
  const std::string map = Scene().room.map->Name();
  const std::string used = RunSave::UseedMapList.Get();
  const int coins = Scene().run.dropCoin;
  const auto kills = Scene().run.killBio.size();
  // Without any coins the comparison after the restart would prove nothing.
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
  // Gives a wave or a second payment the time to come, if the restored room were wrongly treated
  // as a new one.
  RunSeconds(2);
  EXPECT_THAT(Scene().room.curMonsterList, IsEmpty());
  // An open room is one whose portal is switched on and whose wall is switched off.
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
  // The map's name is forgotten as soon as the portal is entered, before the fade is over. A
  // restart now has no map to go back to and must draw one for room 2.
  EXPECT_EQ(RunSave::LastMapName.Get(), "");
  Enter();
  EXPECT_EQ(Scene().run.pass, 2);
  EXPECT_FALSE(Scene().room.isPassClear);
  EXPECT_NE(Scene().room.map->Name(), first);
}

TEST_F(RunTest, AStoredRunOfAnotherChapterIsForgottenAndRubbishIsSkipped) {
  RunSave::Pass.Set(3);
  RunSave::DropCoin.Set(50);
  // The name begins with the same letters as those of chapter 1, so comparing only the start
  // "Map1" would wrongly resume this run.
  RunSave::LastMapName.Set("Map11_4");
  Enter();
  EXPECT_EQ(Scene().run.pass, 0);
  EXPECT_EQ(Scene().run.dropCoin, 0);

  // The chapter is right this time but no such map exists; the stored loot is kept and another map
  // has to be loaded.
  RunSave::LastMapName.Set("Map1_404");
  // Only 107^3 is a well-formed entry for a known item. Were 107^1^1 or the bare 107 read as well,
  // the count would be above 3.
  RunSave::DropTemp.Set("x|107^3|999999^1|107|107^1^1|");
  RunSave::KillBio.Set("^|987654^2");
  Enter();
  EXPECT_TRUE(Scene().room.isLoadedMap);
  EXPECT_EQ(CountOf(107), 3);
  EXPECT_EQ(CountOf(999999), 0);
  EXPECT_TRUE(Scene().run.killBio.empty());
}

TEST_F(RunTest, ThePlayersFirstRunOfTheFirstChapterHasNoRevive) {
  // The stored revive is 1 both times. The first run takes it away and writes 0 back, and a later
  // run keeps it.
  for (const int isFirstRun : {1, 0}) {
    RunSave::IsFirstOneChapter.Set(isFirstRun);
    RunSave::ReviveNum.Set(1);
    Enter();
    EXPECT_EQ(Scene().revive.reviveNum, 1 - isFirstRun);
    EXPECT_EQ(RunSave::ReviveNum.Get(), 1 - isFirstRun);
  }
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

// Plays the same room twice: once the first wave is slain, once it is left alone. Slain, the
// second wave must start within a few frames; left alone, it must still be waiting then and start
// within 15 seconds.
TEST_F(RunTest, AWaveFollowsWhenTheLastIsDeadOrItsTimeIsUp) {
  SetRooms("2-2#1");
  for (const bool slay : {true, false}) {
    Enter();
    const BioWave& waves = *Scene().room.bioWave;
    ASSERT_GT(waves.wave.size(), 1u);
    EXPECT_EQ(Appeared(), 0);
    // Waits for the whole first wave, since slaying only part of it would leave monsters behind
    // and hold the second wave back.
    ASSERT_TRUE(RunUntil([&] { return Appeared() == waves.wave[0]->ChildCount(); }));
    RunFrames(2);
    if (slay) Slay();
    RunFrames(2);
    EXPECT_EQ(waves.curWaveNum, slay ? 2 : 1);
    EXPECT_TRUE(RunUntil([&] { return waves.curWaveNum == 2; }, 15 * kFramesPerSecond));
    // The second wave has only just begun, so the room may not count as cleared in either case.
    EXPECT_FALSE(Scene().room.isPassClear);
  }
}

TEST_F(RunTest, FightsInEveryThemeAreFoughtToTheSameMusic) {
  SetTable<MapGroupSettings>(
      {"GroupId", "Prefab", "Path"},
      {{"1", "Map1_1", "bamboo"}, {"2", "Map2_1", "snow"}, {"3", "Map3_1", "cave"}});
  for (const char* group : {"1-1#1", "2-2#1", "3-3#1"}) {
    SetRooms(group);
    // Without this, Enter would go back to the map stored for the previous theme instead of
    // drawing from the new group.
    Globals::ClearGameSceneHistory(false);
    Enter();
    EXPECT_EQ(Globals::audioMgr->LastBgmKey(), "bg1") << group;
  }
}

TEST_F(RunTest, TheBossIsIntroducedBeforeItAppears) {
  SetRooms("5-5#1", "5");
  RunSave::Pass.Set(2);
  Enter();
  // The panel is switched off when it closes, so the reference stays usable for the wait below.
  const SceneObject& introduction = *World::Find("BossUI");
  EXPECT_TRUE(introduction.Find("boss/oni_lord"));
  ASSERT_TRUE(RunUntil([&] { return !introduction.Active(); }));
  // The boss may not be there yet at the moment the introduction closes; it follows in later
  // frames.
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
  // A null in this overlay removes the member it names once merged, while the rest of the room
  // stays as it is.
  const Value bare = ParseJson(R"({
    "children": {
      "scenes_airwall": null,
      "bio": { "components": { "BioWave": null }, "children": { "MonsterParent": { "children": null } } }
    }
  })");
  // Replaces the asset under the path the map is loaded from, so it has to be called before Enter.
  HeadlessGame::InstallAsset("Map/bamboo/Map1_1", "template", ToJson(Merged(room, bare)));
}

TEST_F(RunTest, AMapWithoutWavesOrAWallStillStartsAndOpens) {
  SetRooms("1-1#1");
  InstallBareRoom();
  Enter();
  ASSERT_TRUE(Scene().room.isLoadedMap);
  EXPECT_FALSE(Scene().room.bioWave);
  EXPECT_FALSE(Scene().room.map->Find("scenes_airwall"));
  // With no wave to beat, the room has to clear itself, or its portal would never open.
  ASSERT_TRUE(RunUntil([] { return Scene().room.isPassClear; }));
  EXPECT_TRUE(Scene().room.map->Find("outdoor/chuansongmen")->Active());
  const int pass = Scene().run.pass;
  const Ref<SceneObject> left = Scene().room.map;
  StepIntoPortal();
  // The next room is just as bare and also clears itself. Waiting for the flag alone could be met
  // by the old room's value, so the old map must be gone first.
  ASSERT_TRUE(RunUntil([left] { return !left && Scene().room.isPassClear; }));
  EXPECT_EQ(Scene().run.pass, pass + 1);
}

TEST_F(RunTest, ADeathBroughtBackIntoAMapWithoutWavesIsStillDealtWith) {
  SetRooms("1-1#1");
  InstallBareRoom();
  RunSave::IsFirstOneChapter.Set(0);  // which has a revive
  RunSave::Pass.Set(2);
  // The hero comes back dead into a room that has no monsters, and the offer of a revive must not
  // depend on a wave having started.
  RunSave::IsDead.Set(1);
  Enter();
  ASSERT_TRUE(RunUntil([] { return Scene().revive.ReviveUI->Active(); }));
  EXPECT_TRUE(Hero().isDead);
}

TEST_F(RunTest, AChapterWithoutRowsIsAnErrorAndNoCrash) {
  // The expected error is announced before Enter causes it.
  ExpectError("GameLevels has no row");
  Enter(3);
  // Some frames are run without a map, to show that the scene's updates bear its absence too.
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
  // Makes sure that the loop below has sites to check; an empty scan would pass it unnoticed.
  ASSERT_GT(sites.size(), 50u);
  for (const PosInfo& site : sites) {
    EXPECT_TRUE(room.box->Contains(site.pos) && !barrier.Contains(site.pos));
    // The hero's whole box is tested at the site, since a free point alone could lie too close to
    // a wall or ceiling for the body.
    EXPECT_FALSE(Physics::Overlaps(Shape::Box(Bounds::Around(site.pos, Hero().fsm->Box().Size())),
                                   room.sel));
  }

  const Monster& monster = *room.curMonsterList.back();
  const std::vector<PosInfo> hops = GroundSites::FindPath(monster, Hero(), sites);
  ASSERT_GT(hops.size(), 1u);
  for (std::size_t i = 1; i < hops.size(); ++i) {
    // Neighbouring hops have to lie between 1.5 and 3 units apart.
    EXPECT_NEAR(Distance(hops[i - 1].pos, hops[i].pos), 2.25f, 0.75f);
  }
  EXPECT_LT(hops.back().targetMag, 4);
  const Vec2 hero = Hero().Owner().Position();
  // With only two sites left, the hero's own place and one 2 units beside it, no way from the
  // monster is found and the answer is empty.
  EXPECT_THAT(GroundSites::FindPath(monster, Hero(), {{hero}, {hero + kRight * 2.0f}}), IsEmpty());
}

}  // namespace
}  // namespace moonleaf::test
