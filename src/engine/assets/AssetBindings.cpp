#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/core/Describe.h"

namespace moonleaf {
namespace {

const auto kBundle = Describe<AssetBundle>("AssetBundle")
                         .Property("name", &AssetBundle::Name)
                         .Method("LoadAsset", [](AssetBundle& bundle, std::string_view name) {
                           return bundle.LoadAsset(name);
                         });

const auto kManifest = Describe<AssetBundleManifest, Asset>("AssetBundleManifest");

}  // namespace
}  // namespace moonleaf
