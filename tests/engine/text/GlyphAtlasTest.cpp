/*
 * Checks that handling many glyphs at once changes nothing but the way they are made. The same
 * keys go through the batch call and through single calls, first for the drawn images and then for
 * the places in the atlas. Results are compared key by key, so a batch has to keep the order and
 * repeat a letter that was asked for twice.
 */
#include "engine/text/GlyphAtlas.h"

#include <gmock/gmock.h>

#include <vector>

namespace moonleaf::test {
namespace {

// Plain and outlined, large and small, both faces, a letter without ink and one asked for twice.
std::vector<GlyphKey> Mixed() {
  std::vector<GlyphKey> keys;
  for (const char32_t code : U"Moon 永leaf") {
    // A string literal ends with a zero, which the loop visits too. The ten letters before it give
    // twenty keys.
    if (code == 0) continue;
    const Face face = code == U'永' ? Face::Fallback : Face::Main;
    keys.push_back({face, code, 24, 0});
    keys.push_back({face, code, 60, 3});
  }
  return keys;
}

TEST(GlyphAtlas, DrawsLettersTogetherAsItDrawsThemOneByOne) {
  const std::vector<GlyphKey> keys = Mixed();
  const std::vector<GlyphImage> together = Font::RasterizeAll(keys);
  ASSERT_EQ(together.size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const GlyphImage alone = Font::Rasterize(keys[i]);
    EXPECT_EQ(together[i].box, alone.box) << i;
    EXPECT_EQ(together[i].ink.width, alone.ink.width) << i;
    EXPECT_EQ(together[i].ink.height, alone.ink.height) << i;
    EXPECT_EQ(together[i].ink.coverage, alone.ink.coverage) << i;
  }
}

TEST(GlyphAtlas, PlacesPreparedGlyphsWhereFindingThemOneByOneWould) {
  const std::vector<GlyphKey> keys = Mixed();
  const auto place = [&](auto prepare) {
    // Both runs start on a new page; otherwise the second would find the glyphs of the first, and
    // the places would say nothing about prepare.
    GlyphAtlas::TurnPage();
    prepare();
    std::vector<GlyphAtlas::Glyph> glyphs;
    for (const GlyphKey& key : keys) glyphs.push_back(*GlyphAtlas::Find(key));
    return glyphs;
  };
  const auto oneByOne = place([] {});
  const auto prepared = place([&] { GlyphAtlas::Prepare(keys); });
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(prepared[i].box, oneByOne[i].box) << i;
    EXPECT_EQ(prepared[i].uv, oneByOne[i].uv) << i;
  }
}

}  // namespace
}  // namespace moonleaf::test
