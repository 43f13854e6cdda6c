/*
 * Loads a sprite atlas through AssetFileLoader, passes its result on as its own, and gives the
 * callback one named sprite out of it.
 */
#include "framework/resources/ZSpriteAtlasLoader.h"

#include "engine/render/Sprite.h"
#include "framework/resources/AssetFileLoader.h"

namespace moonleaf {

std::shared_ptr<ZSpriteAtlasLoader> ZSpriteAtlasLoader::Load(const std::string& path,
                                                             std::string spriteName,
                                                             Callback callback) {
  LoaderDelgate pickSprite;
  // Stays empty without a callback. The sprite name is kept only in the closure, which holds
  // copies because the load ends after this call; the loader's own result is the whole atlas.
  if (callback) {
    pickSprite = [=](bool isOk, const Value& result) {
      // Anything but an atlas gives null here, and the callback then gets a null sprite.
      const auto atlas = As<SpriteAtlas>(result);
      callback(isOk, atlas ? atlas->GetSprite(spriteName) : nullptr);
    };
  }
  return AutoNew<ZSpriteAtlasLoader>(path, std::move(pickSprite), LoaderMode::Async);
}

float ZSpriteAtlasLoader::Progress() const {
  return assetFileBridge_ ? assetFileBridge_->Progress() : 0;
}

Task ZSpriteAtlasLoader::Work() {
  assetFileBridge_ = AssetFileLoader::Load(Url());
  co_await assetFileBridge_->Completion();
  SetResult(assetFileBridge_->ResultObject());
}

void ZSpriteAtlasLoader::DoDispose() { Drop(assetFileBridge_); }

}  // namespace moonleaf
