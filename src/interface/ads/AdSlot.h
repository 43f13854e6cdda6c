// The advertisement of one placement: loads it ahead or on demand, shows it, and turns the SDK's
// events into one answer. The events are handled on the main thread, in the frame after they came.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "device/AdSdk.h"
#include "engine/scene/Task.h"
#include "interface/ads/AdMob.h"

namespace moonleaf {

class AdSlot : public Object {
 public:
  ~AdSlot() override { timeOut_.Stop(); }

  // Plays at once what is loaded; otherwise the waiting window shows until it is, or gives up.
  void Show(AdMob::OnFail onFail, AdMob::OnSucc onSucc);
  // `from` is for the log.
  void PreLoad(const std::string& from);
  // Forgets the caller, and says whether one was waiting.
  bool Clear();

 protected:
  struct Kind {
    bool isRewarded;
    float waitingTime;       // seconds
    const char* loadSuffix;  // marks the time-out of a load that Show began
    const char* logIndent;
  };

  // The caller of one Show, who is answered at most once.
  class Caller {
   public:
    Caller(AdMob::OnFail onFail, AdMob::OnSucc onSucc)
        : onFail_(std::move(onFail)), onSucc_(std::move(onSucc)) {}

    void Succeed(bool watched);
    void Fail(const std::string& reason);
    bool Forget() { return std::exchange(isWaiting_, false); }

   private:
    AdMob::OnFail onFail_;
    AdMob::OnSucc onSucc_;
    bool isWaiting_ = true;
  };

  AdSlot(Kind kind, std::string adUnitId, bool isCloseAutoPreLoad)
      : kind_(kind), adUnitId_(std::move(adUnitId)), isCloseAutoPreLoad_(isCloseAutoPreLoad) {}

  void Note(std::string_view text) const;
  void PreLoadNext(const std::string& from);

 private:
  // The advertisement is gone by now.
  virtual void OnClosed(std::shared_ptr<Caller> viewer) = 0;

  void Load();
  void MakeAd(bool reg);
  void Reg(std::string_view note);
  void Play();
  void ShowWaiting(const std::string& debug);
  Task TimeOut(std::string debug);
  void Handle(int ad, AdEvent event);
  void HandleEnd(int ad, AdEvent event);
  void OnLoaded();
  void TryPlay(AdMob::FAIL_TYPE fail);
  void GiveUp(const std::string& reason);
  void Reset();
  void Destroy();

  const Kind kind_;
  const std::string adUnitId_;
  const bool isCloseAutoPreLoad_;

  std::unique_ptr<Ad> cur_;
  int newestAd_ = 0;  // advertisements are numbered, so that late events find theirs
  int shownAd_ = 0;
  std::shared_ptr<Caller> caller_;
  std::shared_ptr<Caller> viewer_;  // the caller for whom shownAd_ plays
  TaskHandle timeOut_;
  std::string preLoadedFrom_;
  bool isPlaying_ = false;
  bool isLoading_ = false;
  bool isRegCallback_ = false;  // off, a preloading advertisement is only heard when it has loaded
  bool isAutoPlayByLoadOver_ = false;
};

class RewardedAdEx final : public AdSlot {
 public:
  RewardedAdEx(std::string adUnitId, bool isCloseAutoPreLoad)
      : AdSlot({true, 5, "2", " "}, std::move(adUnitId), isCloseAutoPreLoad) {}

 private:
  static Task ReportUnwatched(std::shared_ptr<Caller> viewer);
  void OnClosed(std::shared_ptr<Caller> viewer) override;
};

class InterstitialAdEx final : public AdSlot {
 public:
  InterstitialAdEx(std::string adUnitId, bool isCloseAutoPreLoad)
      : AdSlot({false, 3, "3", ""}, std::move(adUnitId), isCloseAutoPreLoad) {}

 private:
  void OnClosed(std::shared_ptr<Caller> viewer) override;
};

}  // namespace moonleaf
