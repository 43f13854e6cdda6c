/*
 * Answers for the application package out of Application::ContentFolder(), joining each asked path
 * to it; the package path itself is a fixed text, and no method here opens it.
 */
#include "device/AndroidAssets.h"

#include "engine/app/Application.h"

namespace moonleaf {
namespace {

class FolderAssets : public AndroidAssets {
  std::string PackagePath() const override { return "/data/app/moonleaf/base.apk"; }

  bool isAssetExists(const std::string& path) const override {
    return IsFile(Application::ContentFolder() / path);
  }
  std::optional<Bytes> getAssetBytes(const std::string& path) const override {
    return ReadFile(Application::ContentFolder() / path);
  }
};

}  // namespace

std::unique_ptr<AndroidAssets> AndroidAssets::helper = std::make_unique<FolderAssets>();

}  // namespace moonleaf
