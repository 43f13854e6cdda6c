/*
 * Plays the part of an advertisement kit by asking the user instead. An ad is loaded, then shown,
 * and the chosen button reports how it ended. Its events reach the listener through `Deliver`, on
 * the caller's thread or on another.
 */
#include "device/AdSdk.h"

#include <thread>
#include <utility>

namespace moonleaf {
namespace {

// The thread is joined at once, so that runs repeat.
void Deliver(const Action& notice) {
  if (!StandInAds::fromAnotherThread) return notice();
  std::thread(notice).join();
}

class StandInAd : public Ad {
 public:
  StandInAd(bool isRewarded, Listener listener)
      : listener_(std::move(listener)), isRewarded_(isRewarded) {}

  void Load() override {
    // A stalled load reports nothing and leaves the flag as it was.
    if (StandInAds::loading == StandIn::Outcome::Stall) return;
    isLoaded_ = StandInAds::loading == StandIn::Outcome::Succeed;
    Reporting({isLoaded_ ? AdEvent::Loaded : AdEvent::FailedToLoad})();
  }

  bool IsLoaded() const override { return isLoaded_; }

  void Show() override {
    // The flag is cleared first, so even a failed show uses up the load.
    const bool opens = std::exchange(isLoaded_, false) && !StandInAds::failToShow;
    Reporting({opens ? AdEvent::Opening : AdEvent::FailedToShow})();
    if (opens) {
      StandIn::Ask("Advertisement (stand-in)", "A phone would play an advertisement here.",
                   Choices());
    }
  }

 private:
  std::vector<StandIn::Choice> Choices() const {
    const Action close = Reporting({AdEvent::Closed});
    if (!isRewarded_) return {{"finish", "Continue", close}};
    // The reward is reported before the closing, so a listener knows of it by then.
    return {{"skip", "Skip", close},
            {"finish", "Take the reward", Reporting({AdEvent::UserEarnedReward, AdEvent::Closed})}};
  }

  // The action outlives the advertisement.
  Action Reporting(std::vector<AdEvent> events) const {
    // Copies the listener instead of holding `this`.
    return [listener = listener_, events] {
      // Each event is delivered in full before the next, so their order holds across threads.
      for (const AdEvent event : events) Deliver([&] { listener(event); });
    };
  }

  Listener listener_;
  bool isRewarded_;
  bool isLoaded_ = false;
};

}  // namespace

std::unique_ptr<AdSdk> AdSdk::instance = std::make_unique<StandInAds>();

void StandInAds::Initialize(Ready ready) {
  Deliver([&] { ready({{"StandIn", "Ready"}}); });
}

std::unique_ptr<Ad> StandInAds::MakeAd(const std::string&, bool isRewarded, Ad::Listener listener) {
  return std::make_unique<StandInAd>(isRewarded, std::move(listener));
}

}  // namespace moonleaf
