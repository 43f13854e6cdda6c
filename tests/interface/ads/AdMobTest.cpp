#include "interface/ads/AdMob.h"

#include <gmock/gmock.h>

#include "battle/globals/Globals.h"
#include "device/AdSdk.h"
#include "framework/app/AppConfig.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/UIModule.h"
#include "support/BareGame.h"
#include "support/LogWatch.h"

namespace moonleaf {
namespace {

using enum AdMob::AD_ID;
using enum StandIn::Outcome;
using testing::ElementsAre;
using testing::IsEmpty;

// The game is paused throughout, as it is on the revive panel.
class Ads : public testing::TestWithParam<bool> {
 protected:
  Ads() {
    // This has to be set before the game starts, so that the SDK's first callbacks already come
    // from the chosen thread.
    StandInAds::fromAnotherThread = GetParam();
    game_.Start();
    test::RunFrames(1);
    // With the scale at 0, time-outs that ran on game time would never end.
    Time::SetScale(0);
  }

  void Show(AdMob::AD_ID id, const std::string& tag = "") {
    // The callbacks run long after Show has returned, so they hold their own copy of `tag`.
    AdMob::Show(
        id, [=, this](const std::string& reason) { answers_.push_back(tag + reason); },
        [=, this](bool watched) { answers_.push_back(tag + (watched ? "watched" : "skipped")); });
  }

  void Choose(std::string_view button) {
    // The ad needs some frames to load and open before its button can be clicked, and the answer
    // needs some to reach the main thread.
    test::RunFrames(3);
    game_.Click("StandIn", button);
    test::RunFrames(2);
  }

  // After every time-out has had its chance.
  std::vector<std::string> TakeAnswers() {
    // Also checks that no waiting window or ad panel is left, and empties the list for the next
    // part of the test.
    test::RunSeconds(7);
    EXPECT_FALSE(UIModule::Instance().IsOpen("Waiting"));
    EXPECT_FALSE(World::Find("StandIn"));
    return std::exchange(answers_, {});
  }

  static bool HasMusic() { return Globals::audioMgr->IsOpenBgmChannel(); }
  static bool HasEffects() { return Globals::audioMgr->IsOpenSoundChannel(); }

  std::vector<std::string> answers_;
  test::BareGame game_;
};

TEST_P(Ads, EveryShowEndsInOneAnswerWithTheSoundAsThePlayerHadIt) {
  // The rows share one game and their order counts. The answer tells where a show got stuck: for
  // REVIVE a stalled load gives TimeOut2 if Show began it and TimeOut1 if a preload did, while
  // PASSAD gives TimeOut3.
  const struct {
    AdMob::AD_ID id;
    bool preloads;
    StandIn::Outcome loading;
    bool failsToShow;
    std::string button;
    std::string answer;
  } cases[] = {
      {REVIVE, false, Succeed, false, "finish", "watched"},
      {REVIVE, true, Succeed, false, "finish", "watched"},
      {REVIVE, true, Succeed, false, "skip", "skipped"},
      {REVIVE, false, Fail, false, "", "TimeOut"},
      {REVIVE, false, Stall, false, "", "TimeOut2"},
      {REVIVE, true, Stall, false, "", "TimeOut1"},
      {REVIVE, true, Fail, false, "", "TimeOut1"},
      {REVIVE, false, Succeed, true, "", "ShowFail"},
      {REVIVE, true, Succeed, true, "", "ShowFail"},
      {ALTAR, false, Succeed, false, "finish", "watched"},
      {ALTAR, false, Stall, false, "finish", "watched"},  // it has loaded the next by itself
      {PASSAD, false, Succeed, false, "finish", "watched"},
      {PASSAD, true, Succeed, false, "finish", "watched"},
      {PASSAD, false, Stall, false, "", "TimeOut3"},
      {PASSAD, false, Succeed, true, "", "ShowFail"},
  };
  // The player has turned the music off. Each show mutes the effects as well, and afterwards only
  // the effects may come back.
  Globals::audioMgr->CloseBgmChannel(/*isSaveSetting=*/true);
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    StandInAds::loading = each.loading;
    StandInAds::failToShow = each.failsToShow;
    if (each.preloads) AdMob::Preload(each.id);
    test::RunFrames(2);
    Show(each.id);
    EXPECT_FALSE(HasEffects());
    if (!each.button.empty()) Choose(each.button);
    EXPECT_THAT(TakeAnswers(), ElementsAre(each.answer));
    EXPECT_TRUE(HasEffects());
    EXPECT_FALSE(HasMusic());
  }
  EXPECT_EQ(game_.Lua("return watched").AsInt(), 5);
  EXPECT_EQ(test::CountLogged("watch_ad id=6"), 4);
}

TEST_P(Ads, CallsThatCrossDoNotLoseOrMixUpAnswers) {
  Show(REVIVE);
  AdMob::Preload(REVIVE);
  Choose("finish");
  EXPECT_THAT(TakeAnswers(), ElementsAre("watched"));

  Show(EQUIP, "first ");
  Choose("skip");
  Show(EQUIP, "second ");
  // Long enough for anything left over from the first show to act. The second ad is still up, so
  // the effects must stay muted.
  test::RunSeconds(6);
  EXPECT_FALSE(HasEffects());
  Choose("finish");
  EXPECT_THAT(TakeAnswers(), ElementsAre("first skipped", "second watched"));

  // There is only one waiting window.
  StandInAds::loading = Stall;
  Show(SCROLL, "scroll ");
  test::RunSeconds(1);
  Show(PASSAD, "portal ");
  // Closing the shared window ends neither show: each still gets its own time-out, the portal's
  // first although it was shown later.
  Globals::CloseWaiting();
  EXPECT_THAT(TakeAnswers(), ElementsAre("portal TimeOut3", "scroll TimeOut2"));

  Show(SCROLL, "replaced ");
  test::RunSeconds(1);
  // A second show of the same ad takes the place of the first, whose callbacks are never called.
  Show(SCROLL);
  EXPECT_THAT(TakeAnswers(), ElementsAre("TimeOut2"));

  // The failure callback starts a new show. After 6 s the first has timed out and the retry is
  // waiting, so the end of the old show must not close the new one's window.
  AdMob::Show(SCROLL, [this](const std::string&) { Show(SCROLL, "retry "); }, {});
  test::RunSeconds(6);
  EXPECT_TRUE(UIModule::Instance().IsOpen("Waiting"));
  EXPECT_THAT(TakeAnswers(), ElementsAre("retry TimeOut2"));
}

TEST_P(Ads, LeavingASceneDropsItsShowsAndBringsTheSoundBack) {
  Show(REVIVE);
  AdMob::ClearGameSceneAD();
  EXPECT_TRUE(HasMusic() && HasEffects());
  EXPECT_THAT(TakeAnswers(), IsEmpty());

  StandInAds::loading = Stall;
  // Loading stalls from here on, so this show can finish only with the ad that was loaded for the
  // dropped one.
  Show(REVIVE);
  Choose("finish");
  Show(MYSTERY);
  // MYSTERY is dropped by neither call, so it still ends in its time-out.
  AdMob::ClearGameSceneAD();
  AdMob::ClearMainSceneAD();
  EXPECT_THAT(TakeAnswers(), ElementsAre("watched", "TimeOut2"));
}

TEST_P(Ads, ScriptsHearOfAnSdkThatIsNotReady) {
  test::ExpectError("isAdSDKInitOver is false!");
  // The reason is returned by the same script, so the callback must run within Show and not in a
  // later frame. The show is logged although no ad can appear.
  const ValueList answers = game_
                                .Lua(R"(
    AdMob.isAdSDKInitOver = false
    local reason
    AdMob.Show(AdMob.AD_ID.AFK, function(text) reason = text end)
    return { reason, AdMob.rewardedAdId, AdMob.interstitialAdId })")
                                .AsList();
  EXPECT_THAT(answers, ElementsAre(Value("SDKDoNotInitOver"), Value(AppConfig::rewardedAdId),
                                   Value(AppConfig::interstitialAdId)));
  EXPECT_TRUE(HasMusic() && HasEffects());
  EXPECT_EQ(test::CountLogged("watch_ad id=13"), 1);
}

INSTANTIATE_TEST_SUITE_P(, Ads, testing::Bool(), [](const auto& info) {
  return info.param ? "FromAnotherThread" : "FromTheMainThread";
});

}  // namespace
}  // namespace moonleaf
