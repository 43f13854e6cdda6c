/*
 * Describes AdMob's enums and static members under text names, by constants built during static
 * initialisation. Nothing here runs an advertisement: the entries point at AdMob's own functions
 * and variables or read AppConfig through small getters. The names are plain strings, so renaming
 * something in AdMob leaves the name here as it was.
 */
#include "engine/core/Describe.h"
#include "framework/app/AppConfig.h"
#include "interface/ads/AdMob.h"

namespace moonleaf {
namespace {

// Follows the order of the enum. A new placement needs an entry here and a place before AFK in the
// enum, because AdMob creates its slots by counting from 0 up to AFK.
const DescribeEnum<AdMob::AD_ID> kId("AdMob.AD_ID",
                                     {{"TestId", AdMob::AD_ID::TestId},
                                      {"PHYSICAL_STRENGTH", AdMob::AD_ID::PHYSICAL_STRENGTH},
                                      {"REVIVE", AdMob::AD_ID::REVIVE},
                                      {"SCROLL", AdMob::AD_ID::SCROLL},
                                      {"EQUIP", AdMob::AD_ID::EQUIP},
                                      {"HIGHEQUIP", AdMob::AD_ID::HIGHEQUIP},
                                      {"PASSAD", AdMob::AD_ID::PASSAD},
                                      {"SHOP_COIN_AD", AdMob::AD_ID::SHOP_COIN_AD},
                                      {"SKILL_CHANGE", AdMob::AD_ID::SKILL_CHANGE},
                                      {"SKILL_HEALTH_NINJA", AdMob::AD_ID::SKILL_HEALTH_NINJA},
                                      {"RAMEN_SHOP", AdMob::AD_ID::RAMEN_SHOP},
                                      {"ALTAR", AdMob::AD_ID::ALTAR},
                                      {"MYSTERY", AdMob::AD_ID::MYSTERY},
                                      {"AFK", AdMob::AD_ID::AFK}});

const DescribeEnum<AdMob::AD_TYPE> kType("AdMob.AD_TYPE",
                                         {{"RewardedAd", AdMob::AD_TYPE::RewardedAd},
                                          {"InterstitialAd", AdMob::AD_TYPE::InterstitialAd}});

// LoadFail is declared equal to TimeOut, so both names stand for the value 2 and nothing that
// holds only the value can tell them apart. ShowFail follows with 3.
const DescribeEnum<AdMob::FAIL_TYPE> kFailType("AdMob.FAIL_TYPE",
                                               {{"OK", AdMob::FAIL_TYPE::OK},
                                                {"SDKDoNotInitOver",
                                                 AdMob::FAIL_TYPE::SDKDoNotInitOver},
                                                {"TimeOut", AdMob::FAIL_TYPE::TimeOut},
                                                {"LoadFail", AdMob::FAIL_TYPE::LoadFail},
                                                {"ShowFail", AdMob::FAIL_TYPE::ShowFail}});

// wathchads and isAdSDKInitOver are given by address because they change while the game runs: Init
// fills the first, and the second turns true only once the SDK has answered. The two ad unit ids
// go through lambdas that read AppConfig whenever they are called.
const auto kAdMob =
    Describe<AdMob>("AdMob")
        .StaticProperty("DebugTag", [] { return AdMob::DebugTag; })
        .StaticProperty("wathchads", &AdMob::wathchads)
        .StaticProperty("isAdSDKInitOver", &AdMob::isAdSDKInitOver)
        .StaticProperty("rewardedAdId", [] { return AppConfig::rewardedAdId; })
        .StaticProperty("interstitialAdId", [] { return AppConfig::interstitialAdId; })
        .Static("GetAdType", &AdMob::GetAdType)
        .Static("isCloseAutoPreLoad", &AdMob::isCloseAutoPreLoad)
        .Static("Init", &AdMob::Init)
        .Static("Show", &AdMob::Show)
        .Static("Preload", &AdMob::Preload)
        .Static("ClearGameSceneAD", &AdMob::ClearGameSceneAD)
        .Static("ClearMainSceneAD", &AdMob::ClearMainSceneAD)
        .Static("Destroy", &AdMob::Destroy);

}  // namespace
}  // namespace moonleaf
