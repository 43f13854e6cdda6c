/*
 * Turns packed atlas data into sprites that share their page textures. Packed coordinates run down
 * from the page's top left corner, while boxes run up from the pivot, so the constructor flips y.
 */
#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Text.h"

namespace moonleaf {

Sprite::Sprite(std::shared_ptr<Texture> page, const PackedSprite& packed)
    : Asset(packed.name), texture_(std::move(page)), border_(packed.border) {
  const Vec2 topLeft = Vec2(packed.x, packed.y) / texture_->Size();
  const Vec2 bottomRight = topLeft + Vec2(packed.width, packed.height) / texture_->Size();
  // The slack lets a sprite that touches the page's edge pass in spite of rounding.
  const Bounds whole = Bounds{{0, 0}, {1, 1}}.Grown(1e-6f);
  if (!whole.Contains(topLeft) || !whole.Contains(bottomRight)) {
    throw std::runtime_error(fmt::format("the sprite \"{}\" lies off its page", packed.name));
  }
  uv_ = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
  // The packed pivot is measured from the top left: a size of 40 by 60 with the pivot at [20, 10]
  // gives a box from [-20, -50] to [20, 10].
  box_.min = {-packed.pivot.x, packed.pivot.y - packed.size.y};
  box_.max = box_.min + packed.size;
}

SpriteAtlas::SpriteAtlas(std::string_view tag, PackedAtlas packed) : Asset(std::string(tag)) {
  const int group = Texture::NewGroup();
  std::vector<std::shared_ptr<Texture>> pages;
  for (std::string& png : packed.pages) {
    pages.push_back(std::make_shared<Texture>(Name(), std::move(png), group));
  }
  for (const PackedSprite& sprite : packed.sprites) {
    if (sprite.page < 0 || sprite.page >= std::ssize(pages)) {
      throw std::runtime_error(fmt::format("the sprite \"{}\" has no page", sprite.name));
    }
    // Of names that differ only in case, the last one wins.
    sprites_[ToLower(sprite.name)] = std::make_shared<Sprite>(pages[sprite.page], sprite);
  }
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  const auto found = sprites_.find(ToLower(name));
  return found == sprites_.end() ? nullptr : found->second;
}

}  // namespace moonleaf
