// Loads one asset, such as "Monster/oni.prefab", out of the bundle that is named after it.
#pragma once

#include "engine/core/Asset.h"
#include "framework/resources/AbstractResourceLoader.h"

namespace moonleaf {

class AssetBundleLoader;

class AssetFileLoader : public AbstractResourceLoader {
 public:
  using Callback = std::function<void(bool isOk, std::shared_ptr<moonleaf::Asset> asset)>;

  static std::shared_ptr<AssetFileLoader> Load(std::string_view path, Callback callback = {},
                                               LoaderMode mode = LoaderMode::Async);
  // The asset stays loaded. Null when it is missing or of another type.
  template <class T = moonleaf::Asset>
  static std::shared_ptr<T> LoadSync(std::string_view url) {
    const auto loader = Load(url, {}, LoaderMode::Sync);
    return loader ? loader->Asset<T>() : nullptr;
  }

  // Null for a scene, which is loaded by name.
  template <class T = moonleaf::Asset>
  std::shared_ptr<T> Asset() const {
    return As<T>(ResultObject());
  }
  float Progress() const override;

 private:
  Task Work() override;
  void DoDispose() override;

  Task TakeAsset();

  std::shared_ptr<AssetBundleLoader> bundleLoader_;
};

}  // namespace moonleaf
