#include "engine/assets/AssetBundleManifest.h"

#include <set>

#include "engine/assets/AssetKind.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace moonleaf {
namespace {

const AssetKind kManifest("manifest", ClassOf<AssetBundleManifest>(), "", [](PackedAsset packed) {
  return std::make_shared<AssetBundleManifest>(ParseJson(packed.bytes));
});

}  // namespace

AssetBundleManifest::AssetBundleManifest(const Value& direct) : Asset(kName) {
  for (const auto& [bundle, needs] : direct.AsMap()) {
    for (const Value& need : needs.AsList()) direct_[bundle.AsString()].push_back(need.AsString());
  }
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundle) const {
  std::vector<std::string> all;
  std::set<std::string> seen;
  const std::function<void(const std::string&)> visit = [&](const std::string& name) {
    if (!seen.insert(name).second) return;
    if (const auto needs = direct_.find(name); needs != direct_.end()) {
      for (const std::string& need : needs->second) visit(need);
    }
    all.push_back(name);
  };
  visit(ToLower(bundle));
  all.pop_back();
  return all;
}

}  // namespace moonleaf
