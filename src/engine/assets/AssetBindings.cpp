#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/core/Describe.h"

namespace moonleaf {
namespace {

const auto kBundle =
    Describe<AssetBundle>("AssetBundle")
        .Static("LoadFromFile",
                [](const std::string& file) { return AssetBundle::LoadFromFile(file); })
        .Property("name", &AssetBundle::Name)
        .Method("LoadAsset",
                [](AssetBundle& bundle, std::string_view name) { return bundle.LoadAsset(name); })
        .Method("Unload", &AssetBundle::Unload);

const auto kManifest = Describe<AssetBundleManifest, Asset>("AssetBundleManifest")
                           .Method("GetAllDependencies", &AssetBundleManifest::GetAllDependencies);

}  // namespace
}  // namespace moonleaf
