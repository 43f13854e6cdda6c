/*
 * Registers two kinds of asset with their decoders: a whole atlas, and a lone sprite stored as an
 * atlas of one.
 */
#include "engine/assets/AssetKind.h"
#include "engine/render/Sprite.h"

namespace moonleaf {
namespace {

std::shared_ptr<Asset> DecodeAtlas(PackedAsset packed) {
  return std::make_shared<SpriteAtlas>(packed.name, PackedAtlas::Read(packed.bytes));
}

std::shared_ptr<Asset> DecodeSprite(PackedAsset packed) {
  PackedAtlas atlas = PackedAtlas::Read(packed.bytes);
  if (atlas.sprites.size() != 1) throw std::runtime_error("not a single sprite");
  // Renamed first, so that the lookup below finds it; the atlas is temporary, but the sprite
  // shares ownership of its page.
  atlas.sprites.front().name = packed.name;
  return SpriteAtlas(packed.name, std::move(atlas)).GetSprite(packed.name);
}

const AssetKind kAtlas("atlas", ClassOf<SpriteAtlas>(), "uiatlas/", DecodeAtlas);
const AssetKind kSprite("sprite", ClassOf<Sprite>(), "", DecodeSprite);

}  // namespace
}  // namespace moonleaf
