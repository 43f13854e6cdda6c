// Which bundles each bundle needs. It is the one asset of the manifest bundle.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace moonleaf {

class Value;

class AssetBundleManifest : public Asset {
 public:
  static constexpr char kName[] = "AssetBundleManifest";

  // Takes a map from each bundle's name to the names of those that it refers to.
  explicit AssetBundleManifest(const Value& direct);

  // The indirect ones too, each once and after its own. Empty for an unknown bundle.
  std::vector<std::string> GetAllDependencies(const std::string& bundle) const;

 private:
  std::map<std::string, std::vector<std::string>> direct_;
};

}  // namespace moonleaf
