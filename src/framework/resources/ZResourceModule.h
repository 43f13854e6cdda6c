// Finds a resource by its relative path, first in the hot-update folder (the data folder) and then
// among the files that came with the game. Its one component hosts the loaders' tasks and collects
// released loaders. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Bytes.h"
#include "engine/scene/Component.h"

namespace moonleaf {

enum class ZResourceQuality { Hd = 1, Sd = 2, Ld = 4 };
enum class GetResourceFullPathType { Invalid, InApp, InDocument };

class ZResourceModule : public Component {
 public:
  static constexpr ZResourceQuality Quality = ZResourceQuality::Sd;
  static constexpr float TextureScale = 1.0f / static_cast<float>(Quality);

  static ZResourceModule& Instance();

  static std::string GetBuildPlatformName();
  static std::string GetFileProtocol();
  // These end with a slash.
  static std::string AppBasePath();
  static std::string AppDataPath();
  static std::string AppBasePathWithProtocol() { return GetFileProtocol() + AppBasePath(); }
  static std::string AppDataPathWithProtocol() { return GetFileProtocol() + AppDataPath(); }
  static std::string BundlesPathRelative();

  // `raiseError` logs a line of information about a resource that is found nowhere.
  static GetResourceFullPathType GetResourceFullPath(std::string_view url, bool withFileProtocol,
                                                     std::string& fullPath, bool raiseError = true);
  static std::optional<std::string> GetResourceFullPath(std::string_view url, bool withFileProtocol,
                                                        bool raiseError = true);
  static bool IsResourceExist(std::string_view url, bool raiseError = true);
  // Where the bundle "ui/main" or "ui/main.ab" lies.
  static std::optional<std::string> GetAbFullPath(std::string_view path);
  // Nothing when there is no such resource; throws when there is one that cannot be read.
  static std::optional<Bytes> LoadAssetsSync(std::string_view path);
  // The same for a location that one of the lookups above has given.
  static Bytes ReadLocation(const std::string& fullPath);

  // Disposes every released loader now.
  static void Collect();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;
};

}  // namespace moonleaf
