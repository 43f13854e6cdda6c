/*
 * Gives out loaders for asset bundles, found by a normalised lower-case name. A load first makes
 * sure that the manifest, which all loaders share, has been read, then loads the bundles that the
 * manifest lists as dependencies, and only then opens its own. A loader keeps its dependency
 * loaders and the assets pushed to it until it is disposed of, when it lets go of them.
 */
#include "framework/resources/AssetBundleLoader.h"

#include "engine/assets/AssetBundleManifest.h"
#include "engine/core/Convert.h"
#include "framework/app/AppConfig.h"
#include "framework/log/Log.h"
#include "framework/log/LogFileRecorder.h"
#include "framework/resources/ZResourceModule.h"
#include "framework/resources/ZelkovaAndroidPlugin.h"

namespace moonleaf {
namespace {

std::shared_ptr<AssetBundleManifest> manifest;

// "UI/Main" gives "ui/main.ab", and "ui/main.ab" loses its suffix and gets it back. An empty url
// stays empty and does not turn into ".ab".
std::string BundleName(std::string_view url) {
  return url.empty() ? "" : ToLower(WithoutSuffix(url, ".ab")) + ".ab";
}

// A location inside the Android package is no plain file, so its bytes are read whole and the
// bundle is made from memory.
std::shared_ptr<AssetBundle> Open(const std::string& location) {
  return ZelkovaAndroidPlugin::AssetAt(location)
             ? AssetBundle::LoadFromMemory(ZResourceModule::ReadLocation(location))
             : AssetBundle::LoadFromFile(location);
}

LoadRequest<AssetBundle> OpenAsync(const std::string& location) {
  if (!ZelkovaAndroidPlugin::AssetAt(location)) return AssetBundle::LoadFromFileAsync(location);
  // The closure holds its own copy of the location, so the request does not depend on the caller's
  // string.
  return LoadRequest<AssetBundle>([location] { return Open(location); });
}

}  // namespace

std::shared_ptr<AssetBundleLoader> AssetBundleLoader::Load(std::string_view url, Callback callback,
                                                           LoaderMode mode) {
  return AutoNew<AssetBundleLoader>(BundleName(url), Typed(std::move(callback)), mode);
}

std::shared_ptr<Asset> AssetBundleLoader::LoadSyncEx(std::string_view url,
                                                     std::string_view fileName) {
  const auto loader = LoadSync(url);
  return loader && loader->Bundle() ? loader->Bundle()->LoadAsset(fileName) : nullptr;
}

std::shared_ptr<AssetBundle> AssetBundleLoader::OpenUnshared(std::string_view url) {
  const auto location = ZResourceModule::GetAbFullPath(BundleName(url));
  return location ? Open(*location) : nullptr;
}

bool AssetBundleLoader::HasDependenciesLoaded(std::string_view url) {
  PreLoadManifest();
  // A bundle without dependencies gives true, since all_of holds for an empty list.
  return std::ranges::all_of(manifest->GetAllDependencies(BundleName(url)),
                             [](const auto& name) { return AssetBundle::IsLoaded(name); });
}

void AssetBundleLoader::PreLoadManifest(bool isForce) {
  if (manifest && !isForce) return;
  // The manifest's bundle is named after its folder: on Android the path is "Bundles/Android/" +
  // "Android".
  const std::string path =
      ZResourceModule::BundlesPathRelative() + ZResourceModule::GetBuildPlatformName();
  const auto bytes = ZResourceModule::LoadAssetsSync(path);
  Debuger::Assert(bytes, "load manifest byte error path:{0}", path);
  const auto bundle = AssetBundle::LoadFromMemory(*bytes);
  // A failed read leaves the manifest null, even after a forced call, so the next call tries
  // again.
  manifest = bundle ? bundle->LoadAsset<AssetBundleManifest>(AssetBundleManifest::kName) : nullptr;
  Debuger::Assert(manifest, "load manifest ab error");
}

void AssetBundleLoader::PushLoadedAsset(std::shared_ptr<Asset> asset) {
  if (std::ranges::count(loadedAssets_, asset) == 0) loadedAssets_.push_back(std::move(asset));
}

Task AssetBundleLoader::Work() {
  PreLoadManifest();
  Invoke(NewAssetBundleLoaderEvent, Url());
  if (AppConfig::IsLogAbLoadCost) Log::Info("[Start] Load AssetBundle, {0}", Url());
  co_await LoadDependencies();

  // The clock starts after the dependencies are done, so the logged cost is that of this bundle
  // alone.
  const double beginTime = Time::RealNow();
  const auto location = ZResourceModule::GetAbFullPath(Url());
  if (!location) co_return;
  if (Mode() == LoaderMode::Sync) {
    SetResult(ToValue(Open(*location)));
  } else {
    // Polled once a frame, so that disposal ends the wait; a loader that is to be disposed of then
    // leaves without a result.
    auto request = OpenAsync(*location);
    while (!IsReadyDisposed() && !request.IsDone()) co_await NextFrame();
    if (IsReadyDisposed()) co_return;
    SetResult(ToValue(request.Result()));
  }
  if (Bundle()) {
    LogCost(Time::RealNow() - beginTime);
  } else {
    Log::Error("assetBundle is NULL: {0}", Url());
  }
}

Task AssetBundleLoader::LoadDependencies() {
  for (const std::string& name : manifest->GetAllDependencies(Url())) {
    // The reference points into the vector and is used only until the next emplace_back, which may
    // move the elements.
    const auto& dependency = depLoaders_.emplace_back(Load(name, {}, Mode()));
    if (dependency->dependFrom.empty()) dependency->dependFrom = Url();
  }
  // Awaited in a second pass, so that every dependency has been started before the first wait.
  for (const auto& dependency : depLoaders_) co_await dependency->Completion();
}

void AssetBundleLoader::LogCost(double seconds) const {
  if (AppConfig::IsLogAbLoadCost) {
    Log::Info("[Finish] Load AssetBundle {0}, CostTime {1}s {2}", Url(), seconds, dependFrom);
  }
  if (AppConfig::IsSaveCostToFile && !Url().starts_with("ui/")) {
    LogFileRecorder::WriteLoadAbLog(Url(), static_cast<float>(seconds));
  }
}

void AssetBundleLoader::DoDispose() {
  // While references remain, as they may in a forced disposal, the bundle is not unloaded here.
  if (Bundle() && RefCount() <= 0) Bundle()->Unload();
  for (const auto& dependency : std::exchange(depLoaders_, {})) dependency->Release();
  loadedAssets_.clear();
}

}  // namespace moonleaf
