/*
 * Lets a setting be changed by its name. Two tables map names to the statics behind them; Set
 * looks first among the switches, then among the texts, and writes only after the value has been
 * converted or checked. A refused value therefore leaves the setting as it was.
 */
#include "framework/app/AppConfig.h"

#include <map>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "framework/resources/ZResourceModule.h"
#include "framework/settings/TableCipher.h"

namespace moonleaf {

#ifdef NDEBUG
bool AppConfig::IsDebugBuild = false;
#else
bool AppConfig::IsDebugBuild = true;
#endif
std::string AppConfig::tableKeyText(kTableKeyText);
std::string AppConfig::tableVectorText(kTableVectorText);

namespace {

// A new switch must be entered here as well, or Set will refuse its name.
const std::map<std::string_view, bool*> kSwitches = {
    {"IsLogDeviceInfo", &AppConfig::IsLogDeviceInfo},
    {"IsLogAbInfo", &AppConfig::IsLogAbInfo},
    {"IsLogAbLoadCost", &AppConfig::IsLogAbLoadCost},
    {"IsLogFuncCost", &AppConfig::IsLogFuncCost},
    {"IsSaveCostToFile", &AppConfig::IsSaveCostToFile},
    {"IsDebugBuild", &AppConfig::IsDebugBuild},
    {"IsDownloadRes", &AppConfig::IsDownloadRes},
    {"IsLoadAssetBundle", &AppConfig::IsLoadAssetBundle},
    {"ShowFps", &AppConfig::ShowFps},
};

const std::map<std::string_view, std::string*> kTexts = {
    {"resUrl", &AppConfig::resUrl},
    {"statisticsUrl", &AppConfig::statisticsUrl},
    {"server", &AppConfig::server},
    {"rewardedAdId", &AppConfig::rewardedAdId},
    {"interstitialAdId", &AppConfig::interstitialAdId},
    {"tableKeyText", &AppConfig::tableKeyText},
    {"tableVectorText", &AppConfig::tableVectorText},
};

// ParseBool has the first say; the digits are the fallback, so "1" gives true, "0" gives false and
// "2" throws.
bool ReadSwitch(std::string_view name, std::string_view value) {
  if (const auto flag = ParseBool(value)) return *flag;
  if (value == "0" || value == "1") return value == "1";
  throw std::invalid_argument(Format("{0} must be true or false, not \"{1}\"", name, value));
}

// Compares addresses, not contents, so an equal value in another setting does not count.
bool IsCipherText(const std::string* setting) {
  return setting == &AppConfig::tableKeyText || setting == &AppConfig::tableVectorText;
}

}  // namespace

void AppConfig::Set(std::string_view name, std::string_view value) {
  if (kSwitches.contains(name)) {
    *kSwitches.at(name) = ReadSwitch(name, value);
    return;
  }
  if (!kTexts.contains(name)) throw std::invalid_argument(Format("No setting \"{0}\"", name));
  std::string* text = kTexts.at(name);
  // UTF-16 takes two bytes for an ordinary character and a DES block has eight, so "abcd" passes
  // while "abc", with six bytes, is refused.
  if (IsCipherText(text) && ToUtf16Le(value).size() != Des::kBlockSize) {
    throw std::invalid_argument(Format("{0} must have four characters", name));
  }
  *text = value;
}

std::string AppConfig::VersionTxtName() {
  return ZResourceModule::GetBuildPlatformName() + "-version.txt";
}

std::string AppConfig::FilelistName() {
  return ZResourceModule::BundlesPathRelative() + "filelist.txt";
}

}  // namespace moonleaf
