// Where the packer puts an asset, and so where the engine looks for it.
#pragma once

#include <string>
#include <string_view>

namespace moonleaf {

inline constexpr std::string_view kAtlasFolder = "uiatlas/";

struct AssetAddress {
  // "Monster/Oni.prefab" is "Oni" in "monster/oni.ab". The extension may be left out.
  static AssetAddress OfPath(std::string_view path);

  std::string bundle;
  std::string name;
};

}  // namespace moonleaf
