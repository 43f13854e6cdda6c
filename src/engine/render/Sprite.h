// Sprites, and the atlases that they come in. A sprite keeps its page alive and never changes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/render/AtlasFormat.h"
#include "engine/render/Texture.h"

namespace moonleaf {

inline constexpr float kPixelsPerUnit = 100;

class Sprite : public Asset {
 public:
  // Throws when the sprite does not lie on the page.
  Sprite(std::shared_ptr<Texture> page, const PackedSprite& packed);

  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  // In design pixels around the pivot, y up.
  const Bounds& Box() const { return box_; }
  Vec2 Size() const { return box_.Size(); }
  const Border& GetBorder() const { return border_; }
  // `min` belongs to the bottom left corner and `max` to the top right.
  const Bounds& Uv() const { return uv_; }
  // (0, 0) is the bottom left corner and (1, 1) the top right.
  Vec2 UvAt(Vec2 share) const { return uv_.min + uv_.Size() * share; }

 private:
  std::shared_ptr<Texture> texture_;
  Bounds box_;
  Bounds uv_;
  Border border_;
};

class SpriteAtlas : public Asset {
 public:
  // Throws when the atlas is not sound.
  SpriteAtlas(std::string_view tag, PackedAtlas packed);

  const std::string& Tag() const { return Name(); }
  // By its name within the atlas, ignoring case; none when there is no such sprite.
  std::shared_ptr<Sprite> GetSprite(std::string_view name) const;

 private:
  std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace moonleaf
