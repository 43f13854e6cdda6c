/*
 * Answers questions about packaged assets through the Android helper object. Helper is the only
 * way to that object here and throws when it is not set, so AssetAt tests the platform before it
 * asks for the folder.
 */
#include "framework/resources/ZelkovaAndroidPlugin.h"

#include <stdexcept>

#include "device/AndroidAssets.h"
#include "engine/app/Application.h"

namespace moonleaf {
namespace {

const AndroidAssets& Helper() {
  if (AndroidAssets::helper) return *AndroidAssets::helper;
  throw std::runtime_error(
      "[ZelkovaAndroidPlugin]Error on Android Plugin. Check if Zelkova.Android.jar file exist in "
      "your Plugins/Android/libs? Zelkova DLL mode also not support.");
}

}  // namespace

std::string ZelkovaAndroidPlugin::AssetFolder() { return Helper().PackagePath() + "!/assets/"; }

std::optional<std::string> ZelkovaAndroidPlugin::AssetAt(std::string_view location) {
  if (Application::GetPlatform() != Platform::Android) return std::nullopt;
  const std::string folder = AssetFolder();
  // Searched for anywhere, so that a protocol may stand in front: with the folder /b.apk!/assets/,
  // both p:/b.apk!/assets/x.txt and /b.apk!/assets/x.txt give x.txt.
  const std::size_t start = location.find(folder);
  if (start == location.npos) return std::nullopt;
  return std::string(location.substr(start + folder.size()));
}

bool ZelkovaAndroidPlugin::IsAssetExists(const std::string& path) {
  return Helper().isAssetExists(path);
}

std::optional<Bytes> ZelkovaAndroidPlugin::GetAssetBytes(const std::string& path) {
  return Helper().getAssetBytes(path);
}

}  // namespace moonleaf
