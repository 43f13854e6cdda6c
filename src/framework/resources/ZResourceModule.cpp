/*
 * Maps relative resource paths to locations and reads them, preferring the data folder to the
 * files shipped with the game. Every lookup ends in one function, which tries the two places in
 * that order, so an updated file hides the shipped one. The paths depend on the platform, above
 * all on Android, where shipped files lie inside the package and are reached through the plugin.
 * The component also drives the collection of released loaders every frame and handles atlas
 * requests for bundles while it exists.
 */
#include "framework/resources/ZResourceModule.h"

#include "engine/app/Application.h"
#include "engine/assets/AssetBundle.h"
#include "engine/scene/World.h"
#include "framework/app/AppConfig.h"
#include "framework/log/Log.h"
#include "framework/resources/ABManager.h"
#include "framework/resources/ZelkovaAndroidPlugin.h"

namespace moonleaf {
namespace {

constexpr char kObjectName[] = "_ResourceModule_";

// Set by OnCreate and not by Instance, so a component that was added in another way is found too.
Ref<ZResourceModule> instance;

bool OnAndroid() { return Application::GetPlatform() == Platform::Android; }

std::string Normalised(const std::string& folder, std::string_view url) {
  // Works on the text alone, without touching the disk: "/data/" and "ui/../a.ab" give
  // "/data/a.ab".
  return Path(folder + std::string(url)).lexically_normal();
}

bool IsInApp(const std::string& location) {
  const auto asset = ZelkovaAndroidPlugin::AssetAt(location);
  return asset ? ZelkovaAndroidPlugin::IsAssetExists(*asset) : IsFile(location);
}

}  // namespace

ZResourceModule& ZResourceModule::Instance() {
  if (instance) return *instance;
  // An object of this name may already be in the world, in which case the component is added to it
  // and no second object is made.
  SceneObject* found = World::Find(kObjectName);
  return (found ? *found : SceneObject::Create(kObjectName)).Add<ZResourceModule>();
}

std::string ZResourceModule::GetBuildPlatformName() {
  switch (Application::GetPlatform()) {
    case Platform::Android:
      return "Android";
    case Platform::IPhone:
      return "iOS";
    case Platform::Windows:
      return "Windows";
    case Platform::MacOS:
      return "MacOS";
    case Platform::Linux:
      // Linux leaves the switch for the return below, which also gives the function a value on
      // every path.
      break;
  }
  return "Linux";
}

std::string ZResourceModule::GetFileProtocol() {
  // A Windows path such as "C:/game/a" has no leading slash, so the protocol brings the third one.
  // Elsewhere "/game/a" brings its own, and both give three slashes.
  return Application::GetPlatform() == Platform::Windows ? "file:///" : "file://";
}

std::string ZResourceModule::AppBasePath() {
  if (OnAndroid()) return ZelkovaAndroidPlugin::AssetFolder();
  return Application::ContentFolder().string() + "/";
}

std::string ZResourceModule::AppDataPath() { return Application::DataFolder().string() + "/"; }

std::string ZResourceModule::BundlesPathRelative() {
  return Format("{0}/{1}/", "Bundles", GetBuildPlatformName());
}

GetResourceFullPathType ZResourceModule::GetResourceFullPath(std::string_view url,
                                                             bool withFileProtocol,
                                                             std::string& fullPath,
                                                             bool raiseError) {
  // Cleared first, so that an empty path means failure; the overload that returns an optional
  // relies on this.
  fullPath.clear();
  if (url.empty()) {
    Log::Error("尝试获取一个空的资源路径！");
    return GetResourceFullPathType::Invalid;
  }
  const std::string protocol = withFileProtocol ? GetFileProtocol() : "";
  // The check is made on the bare path, as a protocol in front would make it no file name. The
  // protocol is added only to the answer.
  if (const std::string updated = Normalised(AppDataPath(), url); IsFile(updated)) {
    fullPath = protocol + updated;
    return GetResourceFullPathType::InDocument;
  }
  const std::string packed = Normalised(AppBasePath(), url);
  if (IsInApp(packed)) {
    fullPath = protocol + packed;
    return GetResourceFullPathType::InApp;
  }
  if (raiseError) {
    Log::Info("[Not Found] StreamingAssetsPath Url Resource: {0} ,fullPath:{1}", url,
              protocol + packed);
  }
  return GetResourceFullPathType::Invalid;
}

std::optional<std::string> ZResourceModule::GetResourceFullPath(std::string_view url,
                                                                bool withFileProtocol,
                                                                bool raiseError) {
  std::string fullPath;
  GetResourceFullPath(url, withFileProtocol, fullPath, raiseError);
  return fullPath.empty() ? std::nullopt : std::optional(fullPath);
}

bool ZResourceModule::IsResourceExist(std::string_view url, bool raiseError) {
  return GetResourceFullPath(url, false, raiseError).has_value();
}

std::optional<std::string> ZResourceModule::GetAbFullPath(std::string_view path) {
  // On Windows both "ui/main" and "ui/main.ab" give "Bundles/Windows/ui/main.ab". The case is left
  // alone here, so callers that start from mixed case must lower it first, as AssetBundleLoader
  // does.
  const auto location = GetResourceFullPath(
      Format("{0}{1}.ab", BundlesPathRelative(), WithoutSuffix(path, ".ab")), false);
  // Only locations under the folder of installed packages get the prefix; an updated bundle under
  // "/data/data" keeps its plain path.
  const bool inPackage = location && OnAndroid() && location->starts_with("/data/app");
  return inPackage ? "jar:file://" + *location : location;
}

std::optional<Bytes> ZResourceModule::LoadAssetsSync(std::string_view path) {
  const auto location = GetResourceFullPath(path, false);
  return location ? std::optional(ReadLocation(*location)) : std::nullopt;
}

Bytes ZResourceModule::ReadLocation(const std::string& fullPath) {
  const auto asset = ZelkovaAndroidPlugin::AssetAt(fullPath);
  auto bytes = asset ? ZelkovaAndroidPlugin::GetAssetBytes(*asset) : ReadFile(fullPath);
  if (!bytes) throw std::runtime_error("Cannot read " + fullPath);
  // The bytes are moved out of the optional, since returning *bytes as it stands would copy the
  // whole file.
  return std::move(*bytes);
}

// Disposing of one loader can release others, as a bundle loader does with its dependencies, so
// passes are repeated until none is parked.
void ZResourceModule::Collect() {
  while (ABManager::HasParked()) ABManager::DoGarbageCollect();
}

void ZResourceModule::OnCreate() {
  // A second component is refused here, before it could take the place of the first.
  Debuger::Assert(!instance);
  instance = *this;
  AssetBundle::SetAtlasRequestHandler(ABManager::RequestAtlas);
  // Only logging follows this return. Setup that must always run belongs above it.
  if (!AppConfig::IsLogDeviceInfo) return;
  Log::Info("ResourceManager AppBasePath:{0} ,AppBasePathWithProtocol:{1}", AppBasePath(),
            AppBasePathWithProtocol());
  Log::Info("ResourceManager AppDataPath:{0} ,AppDataPathWithProtocol:{1}", AppDataPath(),
            AppDataPathWithProtocol());
}

void ZResourceModule::OnUpdate() { ABManager::CheckGcCollect(); }

// Takes back the handler that OnCreate has set, so bundles no longer call it once the component is
// gone.
void ZResourceModule::OnDestroy() { AssetBundle::SetAtlasRequestHandler({}); }

}  // namespace moonleaf
