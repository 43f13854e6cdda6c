/*
 * Checks the state and services that a battle shares through Globals: the saved run, delayed
 * actions, kept assets, scene switches and the functions exchanged with the Lua scripts. A
 * headless game surrounds every test, and those that switch scenes or need the game's own scripts
 * call Start on it first. Work that Globals puts off happens while frames run, so the tests check
 * once right after a call and again after some frames.
 */
#include "battle/globals/Globals.h"

#include <gtest/gtest.h>

#include "battle/globals/RunSave.h"
#include "engine/scene/World.h"
#include "framework/resources/AssetFileLoader.h"
#include "framework/ui/UIModule.h"
#include "support/Frames.h"
#include "support/HeadlessGame.h"
#include "support/LogWatch.h"

namespace moonleaf {
namespace {

class GlobalsTest : public testing::Test {
 protected:
  test::HeadlessGame game_;
};

TEST_F(GlobalsTest, AnotherPlayModeForgetsTheRunButNotTheRecords) {
  // With 3 stored, asking for Elite counts as no change, so MapGroup keeps its 7.
  RunSave::PlayMode.Set(3);
  RunSave::ReviveNum.Set(0);
  RunSave::MapGroup.Set(7);
  RunSave::PassOld.Set(9);
  Globals::SetGamePlayMode(Globals::GamePlayMode::Elite);
  EXPECT_EQ(RunSave::MapGroup.Get(), 7);

  // A real change resets the run: MapGroup falls from 7 to 0 and ReviveNum returns to 1, not 0.
  // PassOld is a record and keeps its 9.
  Globals::SetGamePlayMode(Globals::GamePlayMode::Arena);
  EXPECT_EQ(RunSave::MapGroup.Get(), 0);
  EXPECT_EQ(Store::GetInt("ReviveNum"), 1);
  EXPECT_EQ(RunSave::PassOld.Get(), 9);
  EXPECT_EQ(RunSave::PlayMode.Get(), 2);
  EXPECT_EQ(RunSave::IsFirstOneChapter.Get(), 1);

  // Besides going back to Chapter, this clears the IsFirstOneChapter mark that the change of mode
  // has just set.
  Globals::ClearGameSceneHistory(true);
  EXPECT_EQ(Globals::GetGamePlayMode(), Globals::GamePlayMode::Chapter);
  EXPECT_EQ(RunSave::IsFirstOneChapter.Get(), 0);
}

TEST_F(GlobalsTest, ADelayedActionGoesWithItsHost) {
  auto& host = SceneObject::Create("host").Add<Component>();
  // Becomes empty when the host is destroyed, so the second DelayAction below starts without a
  // host.
  const Ref<Component> gone = host;
  std::string ran;
  Globals::DelayAction(
      host, [&] { ran += "lost"; }, 0);
  host.Owner().DestroyNow();
  Globals::DelayAction(
      gone, [&] { ran += "hostless"; }, 0);
  // Even a delay of 0 waits for the next frame. By then the first action has been dropped with its
  // host, while the one that had no host from the start still runs.
  EXPECT_EQ(ran, "");
  test::RunFrames(1);
  EXPECT_EQ(ran, "hostless");
}

TEST_F(GlobalsTest, ReleasingKeptAssetsSparesTheirOtherHolders) {
  constexpr char kToast[] = "UIPrefab/Toast.prefab";
  // Stands for another user of the asset, whose hold must outlast the release.
  const auto other = AssetFileLoader::Load(kToast, {}, LoaderMode::Sync);
  EXPECT_EQ(Globals::LoadSync(kToast), Globals::LoadSync(kToast));
  Globals::ReleaseLoaderList();
  EXPECT_TRUE(other->IsSuccess());
  // The one reference left is the one held here: a release too many would give 0, one too few at
  // least 2.
  EXPECT_EQ(other->RefCount(), 1);
}

TEST_F(GlobalsTest, SwitchesScenesBehindTheLoadingScreen) {
  game_.InstallAsset("Scene/GameScene/GameScene", "scene", R"({"children": {"battlefield": {}}})");
  game_.Start();
  Globals::OpenGameScene();
  EXPECT_TRUE(Globals::loadingUI && !UIModule::Instance().IsOpen("Main"));
  ASSERT_TRUE(test::RunUntil(game_.IsReady));
  // Tells whether the scene was replaced: the reference survives the soft opening, which keeps the
  // objects, and goes empty once the main scene has taken over.
  const Ref<SceneObject> arena = World::Find("battlefield");
  Globals::OpenGameSceneSoft();
  test::RunFrames(5);
  EXPECT_TRUE(arena);

  Globals::OpenMainScene();
  ASSERT_TRUE(test::RunUntil(game_.IsReady));
  EXPECT_FALSE(arena);
}

// The scripts define every function that is bound; one that is missing keeps what it had.
TEST_F(GlobalsTest, AFunctionThatTheScriptsDoNotDefineKeepsTheOneBefore) {
  game_.Start();
  // Announced before the script runs, because the second SetLuaCallBack logs it.
  test::ExpectError("The scripts define no function GetPropNum");
  game_.Lua(R"(
    GetPropNum = function(id) return id + 1 end
    Globals.SetLuaCallBack()
    GetPropNum = nil
    Globals.SetLuaCallBack()
  )");
  // The first binding adds 1, and the second finds nil and leaves it in place: 107 gives 108.
  EXPECT_EQ(Globals::GetPropNum(107), 108);
}

TEST_F(GlobalsTest, ServesTheScripts) {
  // IsToday covers the last 86,400 seconds: 913601 is 86,399 seconds ago and counts, 913600 is
  // exactly 86,400 ago and does not.
  Time::SetUnixNow(1'000'000);
  // The recorded bonus stays at 2 while the current one grows to 2 + 3 = 5. At 50 frames a second
  // 0.1 s makes 5 frames, and 0.11 s makes 5.5, rounded up to 6. A Chinese character is 1 wide and
  // a Latin letter half, so the text measures 2 + 2 · 0.5 = 3.
  game_.Lua(R"(
    Globals.baseInfo.jade = 5
    assert(not pcall(function() Globals.baseInfo = nil end))
    Globals.AddAttrExt(201, 2, "talent")
    Globals.RecordAttrExt()
    Globals.AddAttrExt(201, 3)
    assert(Globals.GetAttrExtVal(201, 0) == 5 and Globals.GetAttrExtOldVal(201, 0) == 2)
    assert(Globals.IsToday("913601") and not Globals.IsToday("913600"))
    assert(not Globals.IsToday("") and not Globals.IsToday("soon"))
    assert(Globals.GetFrameCount(0.1) == 5 and Globals.GetFrameCount(0.11) == 6)
    assert(Globals.GetTextWidth("忍者ab") == 3)
    assert(Globals.RandomPlay("0", false, false) == "0")
    assert(not Globals.CheckSkill(1005) and Globals.GetAtarRandSkill() == -1)
    local list = { 1, 2, 3 }
    assert(Globals.ListRandom(list) == list and list[1] * list[2] * list[3] == 6)
    Globals.FirebaseLevelup(4)
  )");
  EXPECT_EQ(Globals::baseInfo->jade, 5);
  EXPECT_EQ(test::CountLogged("level_up level=4"), 1);
}

}  // namespace
}  // namespace moonleaf
