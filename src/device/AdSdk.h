// The phone's advertising SDK, and the desktop's stand-in for it. Its callbacks come on any thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/StandIn.h"

namespace moonleaf {

enum class AdEvent { Loaded, FailedToLoad, Opening, FailedToShow, UserEarnedReward, Closed };

// One advertisement, good for one showing. Destroyed at its reward, it still reports its closing.
class Ad {
 public:
  using Listener = std::function<void(AdEvent)>;

  virtual ~Ad() = default;

  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

class AdSdk {
 public:
  struct Adapter {
    std::string name;
    std::string state;
  };
  using Ready = std::function<void(std::vector<Adapter>)>;

  static std::unique_ptr<AdSdk> instance;

  virtual ~AdSdk() = default;

  virtual void Initialize(Ready ready) = 0;
  virtual std::unique_ptr<Ad> MakeAd(const std::string& unitId, bool isRewarded,
                                     Ad::Listener listener) = 0;
};

// Its advertisement is a panel with the button "finish" and, if there is a reward, "skip".
class StandInAds : public AdSdk {
 public:
  static inline StandIn::Outcome loading = StandIn::Outcome::Succeed;
  static inline bool failToShow = false;
  static inline bool fromAnotherThread = false;

  void Initialize(Ready ready) override;
  std::unique_ptr<Ad> MakeAd(const std::string& unitId, bool isRewarded,
                             Ad::Listener listener) override;
};

}  // namespace moonleaf
