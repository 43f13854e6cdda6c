// The packed form of an atlas, for the packer to write and the engine to read. A sprite that is
// loaded by its path is an atlas of one.
//
// A file is the 8 bytes "MLATLAS1", the pages and the sprites. A list or a string is its length and
// then its items; numbers are 32 bits, little-endian; a record is its members in the order below.
//
// Sprites are filtered when drawn, so on a page each needs its edge texels repeated once all round,
// outside its rectangle. Pages should be no larger than 2048 x 2048 unless one sprite is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace moonleaf {

// Margins that keep their size when a sprite is sliced or tiled, in design pixels.
struct Border {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

struct PackedSprite {
  std::string name;  // Without the atlas: "panel", "oni/head".
  int page = 0;
  int x = 0;  // The rectangle on the page, in texels from its top left corner.
  int y = 0;
  int width = 0;
  int height = 0;
  Vec2 size;   // Design pixels.
  Vec2 pivot;  // Design pixels from the rectangle's top left corner, y down. May lie outside.
  Border border;
};

struct PackedAtlas {
  std::vector<std::string> pages;  // PNG files.
  std::vector<PackedSprite> sprites;

  std::string Write() const;
  // Throws when the bytes are cut short or are something else.
  static PackedAtlas Read(std::string_view bytes);
};

}  // namespace moonleaf
