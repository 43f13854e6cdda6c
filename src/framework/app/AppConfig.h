// The switches and addresses of one process. They are set before start-up and only read afterwards.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/Screen.h"

namespace moonleaf {

class AppConfig {
 public:
  // Sets a switch or a text by its name below. Throws std::invalid_argument with one clear line.
  static void Set(std::string_view name, std::string_view value);

  // The hot update's two lists, for the running platform.
  static std::string VersionTxtName();
  static std::string FilelistName();

  static inline bool IsLogDeviceInfo = true;
  static inline bool IsLogAbInfo = false;       // bundle releases
  static inline bool IsLogAbLoadCost = false;   // load times of bundles and assets
  static inline bool IsLogFuncCost = false;     // times of initialising and opening windows
  static inline bool IsSaveCostToFile = false;  // write those times to the cost files
  static bool IsDebugBuild;
  static inline bool IsDownloadRes = false;  // run the hot update before start-up
  static inline bool IsLoadAssetBundle = true;
  static inline bool ShowFps = false;  // the frame rate and the memory in use, in a corner

  static inline std::string resUrl = "http://127.0.0.1:8080/cdn/";  // of the hot update
  static inline std::string statisticsUrl;                          // empty: nothing is sent
  static inline std::string server;  // host:port; empty for the embedded game server
  static inline std::string rewardedAdId = "moonleaf-rewarded";
  static inline std::string interstitialAdId = "moonleaf-interstitial";
  // Four characters each, the same as the tables were packed with.
  static std::string tableKeyText;
  static std::string tableVectorText;

  static constexpr Vec2 UIResolution{Screen::kDesignWidth, Screen::kDesignHeight};
};

}  // namespace moonleaf
