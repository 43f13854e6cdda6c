// Loads an atlas, always asynchronously, for the sake of one of its sprites.
#pragma once

#include "framework/resources/AbstractResourceLoader.h"

namespace moonleaf {

class AssetFileLoader;
class Sprite;

class ZSpriteAtlasLoader : public AbstractResourceLoader {
 public:
  // An atlas without such a sprite gives true and null.
  using Callback = std::function<void(bool isOk, std::shared_ptr<Sprite> sprite)>;

  static std::shared_ptr<ZSpriteAtlasLoader> Load(const std::string& path, std::string spriteName,
                                                  Callback callback = {});

  float Progress() const override;
  // The load of the atlas itself; null once disposed.
  const std::shared_ptr<AssetFileLoader>& AssetFileBridge() const { return assetFileBridge_; }

 private:
  Task Work() override;
  void DoDispose() override;

  std::shared_ptr<AssetFileLoader> assetFileBridge_;
};

}  // namespace moonleaf
