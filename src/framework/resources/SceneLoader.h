// Loads a scene beside the start scene, in place of the one that was loaded before.
#pragma once

#include "framework/resources/AbstractResourceLoader.h"

namespace moonleaf {

class AssetFileLoader;

class SceneLoader : public AbstractResourceLoader {
 public:
  using Callback = std::function<void(bool isOk)>;

  // The loader's reference belongs to this class: the next Load or UnloadPreScene releases it.
  static std::shared_ptr<SceneLoader> Load(const std::string& url, Callback callback = {},
                                           LoaderMode mode = LoaderMode::Async);
  // The scene goes at the end of the frame, so its own components may call this.
  static void UnloadPreScene();

  std::string SceneName() const;
  float Progress() const override;

 private:
  Task Work() override;
  void OnReadyDisposed() override;
  void DoDispose() override { Leave(); }

  void Leave();

  std::shared_ptr<AssetFileLoader> assetFileBridge_;
  bool sceneLoaded_ = false;
};

}  // namespace moonleaf
