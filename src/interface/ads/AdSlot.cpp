/*
 * Carries one placement's advertisement from loading to the answer its caller gets. Show and
 * PreLoad lead to MakeAd, whose listener queues the SDK's events for Handle; OnLoaded may then
 * Play, and HandleEnd passes the end to the subclass's OnClosed. Advertisements are numbered, so a
 * late event of an old one cannot disturb its successor. caller_ is whoever asked last, while
 * viewer_ is the one for whom the advertisement on screen plays, and the two can differ.
 */
#include "interface/ads/AdSlot.h"

#include "battle/globals/Globals.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Format.h"
#include "framework/app/ZSGame.h"
#include "framework/util/MainThreadCall.h"

namespace moonleaf {
namespace {

// Seconds after an advertisement's closing in which its reward may still arrive.
constexpr float kLateReward = 1;

void Info(std::string_view text) { EngineLog::Info(Format("{0}{1}", AdMob::DebugTag, text)); }
void Warn(std::string_view text) { EngineLog::Warning(Format("{0}{1}", AdMob::DebugTag, text)); }

}  // namespace

// Forget gives true only the first time and before the callback runs, so a reward and a closing
// that both arrive produce one answer.
void AdSlot::Caller::Succeed(bool watched) {
  if (Forget()) Invoke(onSucc_, watched);
}

void AdSlot::Caller::Fail(const std::string& reason) {
  if (Forget()) Invoke(onFail_, reason);
}

void AdSlot::Show(AdMob::OnFail onFail, AdMob::OnSucc onSucc) {
  // Replaces an earlier caller. One who was still waiting for a load is then never answered.
  caller_ = std::make_shared<Caller>(std::move(onFail), std::move(onSucc));
  isAutoPlayByLoadOver_ = true;
  if (isLoading_) {
    Warn(" isLoading by loaded auto play!");
    ShowWaiting("1");
    // A preload ignores all but its loading. Without this switch OnLoaded would return before it
    // reaches Play, and failures would go unheard.
    Reg("--preload loading reg--");
  } else if (cur_ && cur_->IsLoaded()) {
    Reg("--preload loading over reg--");
    Play();
  } else if (isPlaying_) {
    Warn(" isPlaying do not call show!");
    // The advertisement on screen now answers the new caller, in place of the one for whom it
    // began.
    viewer_ = caller_;
  } else {
    // Load comes first because MakeAd calls Destroy, which stops the time-out that ShowWaiting
    // starts.
    Load();
    ShowWaiting(kind_.loadSuffix);
  }
}

void AdSlot::PreLoad(const std::string& from) {
  if (isLoading_) return Warn(" isLoading do not call PreLoad!" + from);
  if (isPlaying_) return Warn(" isPlaying do not call PreLoad!" + from);
  isAutoPlayByLoadOver_ = false;
  preLoadedFrom_ = from;
  MakeAd(/*reg=*/false);
}

void AdSlot::PreLoadNext(const std::string& from) {
  if (isCloseAutoPreLoad_) PreLoad(from);
}

// An advertisement that is still loading stays, but no longer plays when it arrives.
bool AdSlot::Clear() {
  Reset();
  isAutoPlayByLoadOver_ = false;
  // They differ when a new Show came after the viewer's advertisement had started, for instance
  // while its late reward was still awaited. Both must be forgotten, or the old one would still be
  // called.
  if (viewer_ && viewer_ != caller_) viewer_->Forget();
  return caller_ && caller_->Forget();
}

void AdSlot::Load() { MakeAd(/*reg=*/true); }

void AdSlot::MakeAd(bool reg) {
  // Must precede the assignments below, since it clears isRegCallback_ and ends the previous
  // time-out.
  Destroy();
  isLoading_ = true;
  isRegCallback_ = reg;
  const auto listener = [slot = Ref<AdSlot>(this), ad = ++newestAd_](AdEvent event) {
    MainThreadCall::AddCall([=] {
      if (slot) slot->Handle(ad, event);
    });
  };
  cur_ = AdSdk::instance->MakeAd(adUnitId_, kind_.isRewarded, listener);
  cur_->Load();
}

void AdSlot::Reg(std::string_view note) {
  if (!std::exchange(isRegCallback_, true)) Note(note);
}

void AdSlot::Play() {
  // A time-out firing during play would destroy the advertisement on screen. The number and viewer
  // are stored before Show so that the end events can be matched.
  timeOut_.Stop();
  isAutoPlayByLoadOver_ = false;
  isPlaying_ = true;
  shownAd_ = newestAd_;
  viewer_ = caller_;
  cur_->Show();
}

// The slot keeps the time itself: the window is shared, and whoever closes it ends its time-out.
void AdSlot::ShowWaiting(const std::string& debug) {
  Globals::ShowWaiting(kind_.waitingTime, {});
  // A time-out already running is kept, so repeated calls to Show during one load do not extend
  // the wait.
  if (!timeOut_.IsRunning()) timeOut_ = ZSGame::TaskHost().StartTask(TimeOut(debug));
}

Task AdSlot::TimeOut(std::string debug) {
  // The digit added to the reason tells which wait ran out: 1 for a preload under way, 2 for a
  // rewarded load begun by Show (5 seconds), 3 for an interstitial one (3 seconds).
  co_await UnscaledSeconds(kind_.waitingTime);
  GiveUp(Format("{0}{1}", EnumName(AdMob::FAIL_TYPE::TimeOut), debug));
}

void AdSlot::Handle(int ad, AdEvent event) {
  // The end events skip the check below, because the advertisement they belong to may no longer be
  // the newest.
  if (event == AdEvent::UserEarnedReward || event == AdEvent::Closed) return HandleEnd(ad, event);
  if (ad != newestAd_ || !cur_) return;
  if (event == AdEvent::Loaded) return OnLoaded();
  if (!isRegCallback_) return;
  if (event == AdEvent::Opening) return Note("-------OnAdOpening-------");
  const bool wasShow = event == AdEvent::FailedToShow;
  Note(wasShow ? "-------OnAdFailedToShow-------" : "-------OnAdFailedToLoad-------");
  TryPlay(wasShow ? AdMob::FAIL_TYPE::ShowFail : AdMob::FAIL_TYPE::LoadFail);
}

// These two come in either order, and the first may already have led to a new advertisement.
void AdSlot::HandleEnd(int ad, AdEvent event) {
  if (ad != shownAd_) return;
  // Say advertisement 3 closes and 4 starts to preload. When the reward for 3 then arrives, it
  // still equals shownAd_ but not newestAd_, so 4 is left untouched and the viewer of 3 is
  // answered.
  if (ad == newestAd_) {
    Reset();
    Destroy();
  }
  const std::shared_ptr<Caller> viewer = viewer_;
  if (event == AdEvent::Closed) return OnClosed(viewer);
  Note("-------OnUserEarnedReward-------");
  viewer->Succeed(true);
}

void AdSlot::OnLoaded() {
  // Cleared even for a preload, so that the next Show finds it ready and plays it at once.
  isLoading_ = false;
  if (!isRegCallback_) return Info(" --preload OnAdLoaded--" + preLoadedFrom_);
  timeOut_.Stop();
  Globals::CloseWaiting();
  Note("-------OnAdLoaded-------");
  if (isAutoPlayByLoadOver_) Play();
}

// The waiting window closes first, since the caller may open it again.
void AdSlot::TryPlay(AdMob::FAIL_TYPE fail) {
  Info(" TryPlay Fail!");
  Globals::CloseWaiting();
  GiveUp(std::string(EnumName(fail)));
}

void AdSlot::GiveUp(const std::string& reason) {
  // The state is reset before the caller hears of it, so a callback that calls Show again starts a
  // fresh load. The local copy keeps the Caller alive when that Show replaces caller_.
  Reset();
  Destroy();
  if (const auto caller = caller_) caller->Fail(reason);
}

void AdSlot::Reset() { isPlaying_ = isLoading_ = false; }

void AdSlot::Destroy() {
  timeOut_.Stop();
  cur_.reset();
  isRegCallback_ = false;
}

void AdSlot::Note(std::string_view text) const { Info(Format("{0}{1}", kind_.logIndent, text)); }

// The game may be paused, as it is on the revive panel.
Task RewardedAdEx::ReportUnwatched(std::shared_ptr<Caller> viewer) {
  co_await UnscaledSeconds(kLateReward);
  Info(" -------OnAdClosed-------");
  // Does nothing if the reward came during the wait, as the viewer has then been answered with
  // true.
  viewer->Succeed(false);
}

void RewardedAdEx::OnClosed(std::shared_ptr<Caller> viewer) {
  ZSGame::TaskHost().StartTask(ReportUnwatched(std::move(viewer)));
  PreLoadNext("OnAdClosed PreLoad");
}

void InterstitialAdEx::OnClosed(std::shared_ptr<Caller> viewer) {
  Note("-------OnAdClosed-------");
  // Starts before the answer, so with automatic preloading on, a callback that calls Show joins
  // this load instead of beginning another.
  PreLoadNext("");
  viewer->Succeed(true);
}

}  // namespace moonleaf
