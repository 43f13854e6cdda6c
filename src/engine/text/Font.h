// The two typefaces of the game. Each is opened when first needed; one that cannot be read logs an
// error once and has no letters. Main thread only.
#pragma once

#include <span>
#include <vector>

#include "engine/render/Texture.h"

namespace moonleaf {

// The main face has Latin and Japanese; the fallback adds Chinese and Korean.
enum class Face { Main, Fallback };

// One letter at one size, in screen pixels.
struct GlyphKey {
  Face face = Face::Main;
  char32_t code = 0;
  int size = 0;
  int outline = 0;  // Above 0, the glyph is the letter's outline.

  auto operator<=>(const GlyphKey&) const = default;
};

struct GlyphImage {
  Texture::Patch ink;
  Bounds box;  // Where the ink lies, in screen pixels from the pen on the baseline, y up.
};

class Font {
 public:
  static bool Has(Face face, char32_t code);
  // In ems.
  static float Advance(Face face, char32_t code);
  static GlyphImage Rasterize(const GlyphKey& key);
  // The same for many letters, drawn on several threads at once; the images come in the keys'
  // order.
  static std::vector<GlyphImage> RasterizeAll(std::span<const GlyphKey> keys);
};

}  // namespace moonleaf
