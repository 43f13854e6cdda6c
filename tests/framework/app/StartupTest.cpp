/*
 * Starts the game in a headless harness and checks what the start leaves behind: language, global
 * managers, frame rate readout and timed events. Settings, saved values and scripts go in before
 * the start, because the start reads them. The test with the broken script calls Launch and runs
 * frames itself, as its start never completes.
 */
#include <gmock/gmock.h>

#include <thread>

#include "battle/globals/Globals.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"
#include "engine/ui/Text.h"
#include "framework/app/AppEngine.h"
#include "framework/app/Game.h"
#include "framework/app/MainThreadWatchdog.h"
#include "framework/log/Log.h"
#include "framework/ui/FindEx.h"
#include "framework/ui/I18N.h"
#include "support/Frames.h"
#include "support/HeadlessGame.h"
#include "support/LogWatch.h"

namespace moonleaf {
namespace {

TEST(Startup, TheSavedLanguageHoldsEvenAfterAnEarlyLookup) {
  test::HeadlessGame game;
  Store::SetString("langId", "ja");
  // Asked before the start has applied the saved language, so the Chinese text comes back; the
  // start must still switch to Japanese.
  EXPECT_EQ(I18N::Get("common_ok"), "确定");
  game.Start();
  EXPECT_EQ(I18N::Get("common_cancel"), "キャンセル");
  EXPECT_TRUE(Globals::audioMgr && Globals::toastMgr && Globals::mainThreadCall);
}

TEST(Startup, ShowsTheFrameRateWhenSetTo) {
  test::HeadlessGame game({.settings = {"ShowFps=true"}});
  game.Start();
  test::RunFrames(1);
  const Ref<SceneObject> readout = World::Find("__FPSCanvas__");
  ASSERT_TRUE(readout);
  EXPECT_THAT(FindEx::FindChild<Text>(*readout, "FPSText")->GetText(),
              testing::MatchesRegex(R"(FPS: [0-9]+ \(mem:[0-9.]+MB\))"));
}

TEST(Startup, EndsAtAStepThatRaises) {
  test::HeadlessGame game;
  game.InstallScript("Main", "error('broken main')");
  test::ExpectError("broken main");
  Game::Launch();
  test::RunFrames(10);
  EXPECT_TRUE(AppEngine::EngineInstance->IsOnInit());
  EXPECT_FALSE(AppEngine::EngineInstance->IsStartGame());
}

TEST(Startup, APauseStopsTheTimedEventsAndAlarmsTheWatchdog) {
  using namespace std::chrono_literals;
  test::HeadlessGame game;
  game.Start();
  int ticks = 0;
  AppEngine::UpdatePer1sEvent.Connect([&] { ++ticks; });
  // Half a second past the second tick, so a small timing error cannot change the count.
  test::RunSeconds(2.5);
  EXPECT_EQ(ticks, 2);
  Time::SetScale(0);
  test::RunSeconds(2);
  EXPECT_EQ(ticks, 2);

  MainThreadWatchdog::Start(1ms);
  // No frame runs in this loop, so to the watchdog the main thread looks stuck.
  while (!Contains(ReadFile(Log::GetLogPath()).value_or(""), "thread dead,ThreadState:")) {
    std::this_thread::sleep_for(1ms);
  }
  MainThreadWatchdog::Start(24h);  // quitting must not wait for it
}

}  // namespace
}  // namespace moonleaf
