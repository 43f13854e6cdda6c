/*
 * Loads one asset by first loading the bundle of the same path through AssetBundleLoader and then
 * taking the asset out of it. The bundle loader is held until disposal or failure, and the asset
 * is also handed to it, so the two stay together. Scene bundles end early, as they have no asset
 * to take.
 */
#include "framework/resources/AssetFileLoader.h"

#include "engine/assets/AssetAddress.h"
#include "engine/core/Convert.h"
#include "framework/app/AppConfig.h"
#include "framework/log/Log.h"
#include "framework/resources/AssetBundleLoader.h"
#include "framework/resources/ZResourceModule.h"

namespace moonleaf {

std::shared_ptr<AssetFileLoader> AssetFileLoader::Load(std::string_view path, Callback callback,
                                                       LoaderMode mode) {
  // "Monster/oni.prefab" becomes "Monster/oni.ab". The case is kept here; AssetBundleLoader lowers
  // it for its own url.
  const std::string url = path.empty() ? Path() : Path(path).replace_extension(".ab");
  return AutoNew<AssetFileLoader>(url, Typed(std::move(callback)), mode);
}

// This is the progress of the bundle alone, so it does not show the reading of the asset that
// follows.
float AssetFileLoader::Progress() const { return bundleLoader_ ? bundleLoader_->Progress() : 0; }

Task AssetFileLoader::Work() {
  if (!AppConfig::IsLoadAssetBundle) {
    // The program has no assets built in.
    Log::Error("Asset is NULL(from Resources Folder): {0}", Url());
    co_return;
  }
  bundleLoader_ = AssetBundleLoader::Load(Url(), {}, Mode());
  while (!bundleLoader_->IsCompleted() && !IsReadyDisposed()) co_await NextFrame();

  // The wait above also ends on disposal, so this comes before the bundle loader is asked for its
  // outcome.
  if (IsReadyDisposed()) {
    Drop(bundleLoader_);
  } else if (!bundleLoader_->IsSuccess()) {
    Log::Error("[AssetFileLoader]Load BundleLoader Failed(Error) when Finished: {0}", Url());
    Drop(bundleLoader_);
  } else if (bundleLoader_->Bundle()->IsSceneBundle()) {
    // The module is only a non-null result to mark the load as done; the scene itself is loaded
    // later by its name.
    SetResult(ToValue(ZResourceModule::Instance()));
  } else {
    co_await TakeAsset();
  }
}

Task AssetFileLoader::TakeAsset() {
  const double beginTime = Time::RealNow();
  const auto bundle = bundleLoader_->Bundle();
  const std::string name = AssetAddress::OfPath(Url()).name;
  std::shared_ptr<moonleaf::Asset> asset;
  if (Mode() == LoaderMode::Sync) {
    asset = bundle->LoadAsset(name);
  } else {
    auto request = bundle->LoadAssetAsync(name);
    while (!request.IsDone()) co_await NextFrame();
    asset = request.Result();
  }
  if (!asset) {
    Log::Error("Asset is NULL: {0}", Url());
    co_return;
  }
  // From here on the bundle loader shares ownership of the asset, so the asset lives at least
  // until that loader clears its list.
  bundleLoader_->PushLoadedAsset(asset);
  SetResult(ToValue(asset));
  if (AppConfig::IsLogAbLoadCost) {
    Log::Info("[Finsh] Load {0}, {1}, {2}s", "AssetFileBridge", Url(), Time::RealNow() - beginTime);
  }
}

void AssetFileLoader::DoDispose() { Drop(bundleLoader_); }

}  // namespace moonleaf
