// Loads a bundle after those that it depends on, and holds them for as long as it lives.
#pragma once

#include "engine/assets/AssetBundle.h"
#include "framework/resources/AbstractResourceLoader.h"

namespace moonleaf {

class AssetBundleLoader : public AbstractResourceLoader {
 public:
  using Callback = std::function<void(bool isOk, std::shared_ptr<AssetBundle> bundle)>;

  // "ui/Main" and "ui/main.ab" are the same bundle.
  static std::shared_ptr<AssetBundleLoader> Load(std::string_view url, Callback callback = {},
                                                 LoaderMode mode = LoaderMode::Async);
  static std::shared_ptr<AssetBundleLoader> LoadSync(std::string_view url) {
    return Load(url, {}, LoaderMode::Sync);
  }
  // One asset of a bundle, which then stays loaded. Null when either is missing.
  static std::shared_ptr<Asset> LoadSyncEx(std::string_view url, std::string_view fileName);

  // A bundle of one's own, without those that it depends on. Null when it is missing or bad.
  static std::shared_ptr<AssetBundle> OpenUnshared(std::string_view url);
  // Whether all the bundles that it depends on are loaded, so that its assets decode in full.
  static bool HasDependenciesLoaded(std::string_view url);

  // Reads the manifest, once unless forced. Throws when it is missing or bad.
  static void PreLoadManifest(bool isForce = false);

  std::shared_ptr<AssetBundle> Bundle() const { return As<AssetBundle>(ResultObject()); }
  // Keeps the asset for as long as the bundle.
  void PushLoadedAsset(std::shared_ptr<Asset> asset);

  // Gets the url at the start of each load.
  static inline std::function<void(const std::string&)> NewAssetBundleLoaderEvent;

  std::string dependFrom;  // the first bundle that has pulled this one in

 private:
  Task Work() override;
  void DoDispose() override;

  Task LoadDependencies();
  void LogCost(double seconds) const;

  std::vector<std::shared_ptr<AssetBundleLoader>> depLoaders_;
  std::vector<std::shared_ptr<Asset>> loadedAssets_;
};

}  // namespace moonleaf
