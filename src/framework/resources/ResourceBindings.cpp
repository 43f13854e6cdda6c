/*
 * Describes the loader classes, the web request and the load mode to the engine's Describe
 * facility, under names given as strings. Each description is a constant at namespace scope, so it
 * is built when the program's static objects are initialised, in the order written here. The
 * common loader comes before the classes that name it as their base. Small wrappers stand in where
 * a C++ signature does not fit, such as one with a default argument or a template.
 */
#include "engine/core/Describe.h"
#include "engine/render/Sprite.h"
#include "framework/resources/AssetBundleLoader.h"
#include "framework/resources/AssetFileLoader.h"
#include "framework/resources/SceneLoader.h"
#include "framework/resources/ZBytesLoader.h"
#include "framework/resources/ZSpriteAtlasLoader.h"
#include "framework/resources/ZWWWLoader.h"

namespace moonleaf {
namespace {

using Loader = AbstractResourceLoader;

// The mode may be left out.
template <class T>
std::shared_ptr<T> Load(const std::string& url, typename T::Callback callback,
                        std::optional<LoaderMode> mode) {
  // A default argument is lost when a function is bound by its address, so the optional parameter
  // brings it back: no mode means Async, as in the C++ declarations.
  return T::Load(url, std::move(callback), mode.value_or(LoaderMode::Async));
}

const DescribeEnum<LoaderMode> kLoaderMode("LoaderMode", {{"Async", LoaderMode::Async},
                                                          {"Sync", LoaderMode::Sync}});

// The loader descriptions below name this class as their base and add only what is their own. Desc
// is the one entry here with a separate setter.
const auto kLoader = Describe<Loader>("AbstractResourceLoader")
                         .Property("Url", &Loader::Url)
                         .Property("ResultObject", &Loader::ResultObject)
                         .Property("IsCompleted", &Loader::IsCompleted)
                         .Property("IsError", &Loader::IsError)
                         .Property("IsSuccess", &Loader::IsSuccess)
                         .Property("IsForceNew", &Loader::IsForceNew)
                         .Property("IsReadyDisposed", &Loader::IsReadyDisposed)
                         .Property("RefCount", &Loader::RefCount)
                         .Property("Progress", &Loader::Progress)
                         .Property("InitTiming", &Loader::InitTiming)
                         .Property("FinishTiming", &Loader::FinishTiming)
                         .Property("FinishUsedTime", &Loader::FinishUsedTime)
                         .Property("Desc", &Loader::Desc, &Loader::SetDesc)
                         .Property("DisposeEvent", &Loader::DisposeEvent)
                         .Property("SetDescEvent", &Loader::SetDescEvent)
                         .Method("AddCallback", &Loader::AddCallback)
                         .Method("Release", &Loader::Release)
                         .Method("Revive", &Loader::Revive)
                         .Method("Dispose", &Loader::Dispose)
                         .Method("ForceDispose", &Loader::ForceDispose);

// RelativeResourceUrl is a second name for the common Url. Load goes through the wrapper above for
// its optional mode, while LoadSync fixes the mode itself and is bound directly.
const auto kBundleLoader =
    Describe<AssetBundleLoader, Loader>("AssetBundleLoader")
        .Static("Load", Load<AssetBundleLoader>)
        .Static("LoadSync", &AssetBundleLoader::LoadSync)
        .Static("LoadSyncEx", &AssetBundleLoader::LoadSyncEx)
        .Static("PreLoadManifest", &AssetBundleLoader::PreLoadManifest)
        .StaticProperty("NewAssetBundleLoaderEvent", &AssetBundleLoader::NewAssetBundleLoaderEvent)
        .Property("Bundle", &AssetBundleLoader::Bundle)
        .Property("RelativeResourceUrl", &Loader::Url)
        .Property("dependFrom", &AssetBundleLoader::dependFrom)
        .Method("PushLoadedAsset", &AssetBundleLoader::PushLoadedAsset);

// Gives the asset, and whether the load has succeeded.
Varargs LoadAssetSync(std::string_view url) {
  const auto loader = AssetFileLoader::Load(url, {}, LoaderMode::Sync);
  // Without a loader this gives null and false. The flag comes from the loader and not from the
  // asset, because a scene bundle can load well and still give a null asset.
  return {ToValues(loader ? loader->Asset() : nullptr, loader && loader->IsSuccess())};
}

// LoadSync is bound to the function above, which adds the success flag that the C++ template of
// that name does not give. Asset is a member template too, so one instance of it, for the base
// asset type, has to be picked to have an address.
const auto kFileLoader = Describe<AssetFileLoader, Loader>("AssetFileLoader")
                             .Static("Load", Load<AssetFileLoader>)
                             .Static("LoadSync", LoadAssetSync)
                             .Property("Asset", &AssetFileLoader::Asset<Asset>);

// Bytes reads the plain result object. The C++ method Bytes() throws unless the load has
// succeeded, so reading this property early behaves differently from calling that method.
const auto kBytesLoader = Describe<ZBytesLoader, Loader>("ZBytesLoader")
                              .Static("Load", &ZBytesLoader::Load)
                              .Property("Bytes", &ZBytesLoader::ResultObject);

// The lambdas ask the request anew at each read, so the values follow its current state.
const auto kRequest =
    Describe<ZWWWLoader::Request>("ZWWWRequest")
        .Property("bytes", [](ZWWWLoader::Request& request) { return request.Bytes(); })
        .Property("error", [](ZWWWLoader::Request& request) { return request.Error(); });

// The lambda returns the member by value, so the property offers a way to read Www and none to
// replace it.
const auto kWebLoader = Describe<ZWWWLoader, Loader>("ZWWWLoader")
                            .Static("Load", &ZWWWLoader::Load)
                            .StaticProperty("WWWFinishCallback", &ZWWWLoader::WWWFinishCallback)
                            .Property("Www", [](ZWWWLoader& loader) { return loader.Www; });

// Load is bound without the wrapper because it takes no mode: an atlas load is always
// asynchronous. Its second argument is the sprite name. Path is another name for the common Url.
const auto kAtlasLoader = Describe<ZSpriteAtlasLoader, Loader>("ZSpriteAtlasLoader")
                              .Static("Load", &ZSpriteAtlasLoader::Load)
                              .Property("Path", &Loader::Url)
                              .Property("AssetFileBridge", &ZSpriteAtlasLoader::AssetFileBridge);

// UnloadPreScene lets a caller leave the current scene without loading the next one. Load calls it
// by itself, so there is no need to call it first.
const auto kSceneLoader = Describe<SceneLoader, Loader>("SceneLoader")
                              .Static("Load", Load<SceneLoader>)
                              .Static("UnloadPreScene", &SceneLoader::UnloadPreScene)
                              .Property("SceneName", &SceneLoader::SceneName);

}  // namespace
}  // namespace moonleaf
