// The game's advertisements, one slot for each placement. The game is silent while one shows.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Signal.h"

namespace moonleaf {

class AdMob {
 public:
  enum class AD_ID {
    TestId,
    PHYSICAL_STRENGTH,
    REVIVE,
    SCROLL,
    EQUIP,
    HIGHEQUIP,
    PASSAD,
    SHOP_COIN_AD,
    SKILL_CHANGE,
    SKILL_HEALTH_NINJA,
    RAMEN_SHOP,
    ALTAR,
    MYSTERY,
    AFK
  };
  enum class AD_TYPE { RewardedAd, InterstitialAd };
  enum class FAIL_TYPE { OK, SDKDoNotInitOver, TimeOut, LoadFail = TimeOut, ShowFail };

  using WatchAds = Action;
  // Gets the name of a FAIL_TYPE, perhaps with a digit after it.
  using OnFail = std::function<void(const std::string& reason)>;
  // Gets false when the player has left before the reward.
  using OnSucc = std::function<void(bool watched)>;

  static constexpr char DebugTag[] = "AdMobDebugTest";
  static inline WatchAds wathchads;  // told of every rewarded advertisement that has been shown
  static inline bool isAdSDKInitOver = false;

  static AD_TYPE GetAdType(AD_ID id);
  // Whether the next advertisement loads as soon as one closes.
  static bool isCloseAutoPreLoad(AD_ID id);

  static void Init();
  // Exactly one of the two is called, unless the slot is cleared, destroyed or shown again first.
  static void Show(AD_ID id, OnFail onFail, OnSucc onSucc);
  static void Preload(AD_ID id);
  // Forget the callbacks of a scene that is being left. Loaded advertisements stay.
  static void ClearGameSceneAD();
  static void ClearMainSceneAD();
  static void Destroy();
};

}  // namespace moonleaf
