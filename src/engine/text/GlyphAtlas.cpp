/*
 * Packs glyphs into one square texture and remembers where each went, so that a letter on the page
 * is not rasterized again. On a miss the image comes from Font, Place picks its spot, WithMargin
 * works out its quad, and the texture takes the ink. Pointers to glyphs stay good as others are
 * added, but not past TurnPage.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <map>
#include <vector>

namespace moonleaf {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kLaterSide = 2048;
// Clear texels around each glyph, which its quad includes so that its edges filter smoothly.
constexpr int kMargin = 1;

GlyphAtlas::Glyph WithMargin(const GlyphImage& image, float side) {
  const Vec2 texels(image.ink.width, image.ink.height);
  // The margin in screen pixels: ink 20 texels wide shown 10 pixels wide gets half a pixel on
  // either side. The ink must not be empty, or this divides by zero.
  const Vec2 margin = image.box.Size() / texels * float{kMargin};
  const Bounds area =
      Bounds{{image.ink.x, image.ink.y}, Vec2(image.ink.x, image.ink.y) + texels}.Grown(kMargin);
  // The box has y up while texture rows run down, so the lower corner takes the larger row.
  return {{image.box.min - margin, image.box.max + margin},
          {Vec2(area.min.x, area.max.y) / side, Vec2(area.max.x, area.min.y) / side}};
}

// Glyphs stand side by side on shelves, and a full shelf is never returned to.
struct Shelves {
  int side = kFirstSide;
  std::shared_ptr<Texture> texture = std::make_shared<Texture>(side);
  std::map<GlyphKey, GlyphAtlas::Glyph> glyphs;
  int x = 0;
  int y = 0;
  int shelfHeight = 0;

  bool Place(Texture::Patch& ink) {
    const int width = ink.width + 2 * kMargin;
    const int height = ink.height + 2 * kMargin;
    if (x + width > side) {
      // The next shelf starts below the tallest glyph of this one.
      y += std::exchange(shelfHeight, 0);
      x = 0;
    }
    if (width > side || y + height > side) return false;
    ink.x = x + kMargin;
    ink.y = y + kMargin;
    x += width;
    shelfHeight = std::max(shelfHeight, height);
    return true;
  }

  // None when there is no room for it.
  const GlyphAtlas::Glyph* Add(const GlyphKey& key, GlyphImage image) {
    // A letter without ink is remembered too, and its empty glyph is not null, which would mean a
    // full page.
    if (image.ink.coverage.empty()) return &glyphs[key];
    if (!Place(image.ink)) return nullptr;
    // Needs the position that Place wrote into the ink, and must come before the ink is moved
    // away.
    const GlyphAtlas::Glyph* glyph = &(glyphs[key] = WithMargin(image, side));
    texture->Ink(std::move(image.ink));
    return glyph;
  }
};

Shelves& Current() {
  static Shelves shelves;
  return shelves;
}

}  // namespace

const std::shared_ptr<Texture>& GlyphAtlas::Page() { return Current().texture; }

const GlyphAtlas::Glyph* GlyphAtlas::Known(const GlyphKey& key) {
  const auto& glyphs = Current().glyphs;
  const auto known = glyphs.find(key);
  return known == glyphs.end() ? nullptr : &known->second;
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(const GlyphKey& key) {
  const Glyph* known = Known(key);
  return known ? known : Current().Add(key, Font::Rasterize(key));
}

void GlyphAtlas::Prepare(std::span<const GlyphKey> keys) {
  Shelves& page = Current();
  std::vector<GlyphKey> missing;
  for (const GlyphKey& key : keys) {
    // A repeated key would otherwise be drawn twice and take room twice.
    if (!page.glyphs.contains(key) && std::ranges::find(missing, key) == missing.end()) {
      missing.push_back(key);
    }
  }
  if (missing.empty()) return;
  std::vector<GlyphImage> images = Font::RasterizeAll(missing);
  for (std::size_t i = 0; i < missing.size(); ++i) {
    if (!page.Add(missing[i], std::move(images[i]))) return;
  }
}

// Only the side is given. The texture's default uses it, which works because side is declared
// first.
void GlyphAtlas::TurnPage() { Current() = {kLaterSide}; }

}  // namespace moonleaf
