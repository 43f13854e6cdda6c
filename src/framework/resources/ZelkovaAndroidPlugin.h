// The application package on Android, read through its Java helper. The calls throw without one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Bytes.h"

namespace moonleaf {

class ZelkovaAndroidPlugin {
 public:
  // The package's asset folder, as a location that ends with a slash.
  static std::string AssetFolder();
  // For a location inside that folder, with or without protocol, the path relative to it.
  static std::optional<std::string> AssetAt(std::string_view location);

  static bool IsAssetExists(const std::string& path);
  static std::optional<Bytes> GetAssetBytes(const std::string& path);
};

}  // namespace moonleaf
