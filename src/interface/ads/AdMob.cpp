/*
 * Keeps one AdSlot for each placement and passes the game's requests on to it, muting the game
 * around each Show. Init must come first: the SDK answers later, and FinishInit, queued through
 * MainThreadCall, then builds the slots. Until that has happened, and again after Destroy, Show
 * fails at once and Preload only logs an error. Sound returns when the caller is answered, or when
 * Clear forgets a caller who was still waiting.
 */
#include "interface/ads/AdMob.h"

#include <map>

#include "battle/globals/Globals.h"
#include "engine/core/Convert.h"
#include "engine/core/Format.h"
#include "framework/app/AppConfig.h"
#include "framework/lua/LuaModule.h"
#include "framework/util/MainThreadCall.h"
#include "interface/ads/AdSlot.h"

namespace moonleaf {
namespace {

using enum AdMob::AD_ID;

std::map<AdMob::AD_ID, std::unique_ptr<AdSlot>> slots;
int shows = 0;  // so far

std::unique_ptr<AdSlot> MakeSlot(AdMob::AD_ID id) {
  const bool reloads = AdMob::isCloseAutoPreLoad(id);
  if (AdMob::GetAdType(id) == AdMob::AD_TYPE::InterstitialAd) {
    return std::make_unique<InterstitialAdEx>(AppConfig::interstitialAdId, reloads);
  }
  return std::make_unique<RewardedAdEx>(AppConfig::rewardedAdId, reloads);
}

void FinishInit(const std::vector<AdSdk::Adapter>& adapters) {
  EngineLog::Info("AdMob Initialized");
  AdMob::isAdSDKInitOver = true;
  for (const auto& [name, state] : adapters) {
    EngineLog::Info(Format("AdMob Initialized  {0} {1}", name, state));
  }
  // Drops the slots of an earlier Init, giving back the sound if one of their callers was waiting.
  // The loop needs the ids to run without gaps from 0 to AFK.
  AdMob::Destroy();
  for (int number = 0; number <= static_cast<int>(AFK); ++number) {
    const auto id = static_cast<AdMob::AD_ID>(number);
    slots[id] = MakeSlot(id);
  }
}

// Null, with an error, while there are no slots.
AdSlot* ReadySlot(AdMob::AD_ID id) {
  // The flag stays true after Destroy, so the map is asked too. Looking up with contains also
  // keeps operator[] from inserting a null slot.
  if (AdMob::isAdSDKInitOver && slots.contains(id)) return slots[id].get();
  EngineLog::Error("isAdSDKInitOver is false!");
  return nullptr;
}

void Clear(std::initializer_list<AdMob::AD_ID> ids) {
  for (const AdMob::AD_ID id : ids) {
    // A forgotten caller never gets its answer, and with it the sound would never return, so it is
    // restored here. When nobody was waiting, the sound is left alone.
    if (slots.contains(id) && slots[id]->Clear()) Globals::UseSettingOpenAllSound();
  }
}

}  // namespace

AdMob::AD_TYPE AdMob::GetAdType(AD_ID id) {
  return id == PASSAD ? AD_TYPE::InterstitialAd : AD_TYPE::RewardedAd;
}

bool AdMob::isCloseAutoPreLoad(AD_ID id) { return id != REVIVE && id != SCROLL && id != PASSAD; }

void AdMob::Init() {
  wathchads = FromValue<WatchAds>(LuaModule::Instance().ENV().GetGlobal("WatchAds"));
  AdSdk::instance->Initialize([](std::vector<AdSdk::Adapter> adapters) {
    MainThreadCall::AddCall([adapters] { FinishInit(adapters); });
  });
}

void AdMob::Show(AD_ID id, OnFail onFail, OnSucc onSucc) {
  Globals::CloseAllSound(false);
  // A skipped advertisement answers late, perhaps while the next one plays.
  const auto endSilence = [show = ++shows] {
    // Only the latest Show may end the silence. If show 1 is answered after show 2 has begun, it
    // holds 1 while shows is 2, and the game stays muted for the second advertisement.
    if (show == shows) Globals::UseSettingOpenAllSound();
  };
  const auto succeed = [id, onSucc, endSilence](bool watched) {
    endSilence();
    EngineLog::Info("-----------aaaaa--------1----");
    // Runs for a rewarded placement even when watched is false, and before the caller's own
    // callback.
    if (GetAdType(id) == AD_TYPE::RewardedAd) Guarded([] { Invoke(wathchads); });
    Invoke(onSucc, watched);
    EngineLog::Info("-----------aaaaa------2------");
  };
  const auto fail = [onFail, endSilence](const std::string& reason) {
    endSilence();
    Invoke(onFail, reason);
  };
  Globals::FirebaseEvent("watch_ad", "id", static_cast<int>(id));
  if (AdSlot* slot = ReadySlot(id)) return slot->Show(fail, succeed);
  // Without a slot the failure is reported before Show returns, and it goes through fail so that
  // the sound comes back.
  fail(std::string(EnumName(FAIL_TYPE::SDKDoNotInitOver)));
}

void AdMob::Preload(AD_ID id) {
  AdSlot* slot = ReadySlot(id);
  if (slot) slot->PreLoad(GetAdType(id) == AD_TYPE::RewardedAd ? "AdMob PreLoad" : "");
}

void AdMob::ClearGameSceneAD() {
  Clear({PASSAD, REVIVE, SCROLL, SKILL_CHANGE, SKILL_HEALTH_NINJA, RAMEN_SHOP, ALTAR});
}

void AdMob::ClearMainSceneAD() { Clear({EQUIP, HIGHEQUIP, PHYSICAL_STRENGTH, SHOP_COIN_AD}); }

void AdMob::Destroy() {
  // Clearing must come before the slots go, since it is what restores the sound. It calls no
  // callbacks and does not change the map, so looping over it here is sound.
  for (const auto& [id, slot] : slots) Clear({id});
  slots.clear();
}

}  // namespace moonleaf
