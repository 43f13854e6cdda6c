/*
 * Tests text from breaking lines to the pixels on the screen. The layout tests work on letters and
 * widths measured in ems, without drawing. The block tests set up a TextBlock, refresh it for a
 * scale and then either look at its sizes and rebuilds or capture a picture and search it for
 * colours. Refresh returns whether the mesh was rebuilt, which is how the tests tell reused
 * letters from new ones.
 */
#include "engine/text/TextBlock.h"

#include "engine/core/Unicode.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "support/Pictures.h"

namespace moonleaf::test {
namespace {

using testing::ElementsAreArray;

TextBlock BlockOf(std::string_view text, const TextStyle& style, Vec2 size) {
  TextBlock block;
  block.SetText(text);
  block.SetStyle(style);
  block.SetBox({{}, size});
  return block;
}

Picture Shown(TextBlock& block, Vec2 screen, float scale = 1) {
  DrawList list;
  list.Reset(screen, kBlack);
  // Has to come before GetMesh, which otherwise would not yet suit this scale. The mesh stays in
  // the block's own units, so the transform below enlarges it.
  block.Refresh(scale);
  list.Add(block.GetMesh(), Affine::From({}, 0, Vec2(scale)), {.snap = true});
  return Display::Capture(list);
}

// Around the pixels of a colour, in screen coordinates.
Bounds Extent(const Picture& shot, Pixel color) {
  // Starts inside out, so that the first matching pixel sets both corners. If the colour is
  // nowhere, it stays that way. Blended pixels at the edges do not match, and the half added below
  // stands for a pixel's centre.
  Bounds extent{Vec2(kMaxFloat), Vec2(-kMaxFloat)};
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (PixelAt(shot, x, y) == color) extent = extent.Including(Vec2(x, y) + 0.5f);
    }
  }
  return extent;
}

TEST(TextLayout, BreaksLinesWhereEachScriptAllows) {
  // A space stays at the end of the line it closes. At width 0 each line still takes one letter.
  // Four ems would hold the first four Chinese characters, but the full stop may not begin a line,
  // so the character before it moves down with it. Tags that are malformed or unfinished remain as
  // text, and a byte that is not UTF-8 becomes U+FFFD.
  const struct {
    const char* text;
    float ems;
    std::vector<std::string> lines;
  } cases[] = {
      {"", 5, {}},
      {"one two three", 5, {"one two ", "three"}},
      {"a\n\nb", 5, {"a\n", "\n", "b"}},
      {"00000", 1.5f, {"00", "00", "0"}},
      {"ab", 0, {"a", "b"}},
      {"攻击提升。闪避", 4, {"攻击提", "升。闪避"}},
      {"<color=#ff0000>a</color> <color=x></color><color=", 99, {"a <color=x></color><color="}},
      {"a\xff", 5, {"a\ufffd"}},
  };
  for (const auto& [text, ems, expected] : cases) {
    TextLayout layout(text);
    std::vector<std::string> lines;
    for (const auto& line : layout.Lines(ems)) {
      lines.emplace_back();
      // Put together again from the letters, so the expected lines show the text with its valid
      // tags taken out.
      for (const auto& letter : layout.LettersOf(line)) AppendUtf8(lines.back(), letter.code);
    }
    EXPECT_THAT(lines, ElementsAreArray(expected)) << text;
  }
}

TEST(TextLayout, EveryLanguageHasItsLetters) {
  TextLayout layout("Ninja ×é… 忍者攻击， 闖關獎勵 しゅりけん 닌자");
  // The unlimited width keeps the whole text on the first line.
  for (const auto& letter : layout.LettersOf(layout.Lines(kMaxFloat)[0])) {
    EXPECT_TRUE(Font::Has(letter.face, letter.code)) << static_cast<int>(letter.code);
  }
}

TEST(TextBlock, ShrinksUntilItFitsButNoFurtherThanAllowed) {
  const TextStyle style{.fontSize = 40, .minFontSize = 10};
  TextBlock block = BlockOf("Continue now", style, {});
  // Nothing fits into an empty box, so the size stops at the minimum.
  EXPECT_EQ(block.FittedFontSize(), 10);

  const float width = block.PreferredWidth();
  // One unit less than the text needs breaks it into two lines, which doubles the height.
  EXPECT_EQ(block.PreferredHeight(width - 1), 2 * block.PreferredHeight(width));
  block.SetBox({{}, {width, block.PreferredHeight(width)}});
  EXPECT_EQ(block.FittedFontSize(), 40);

  block.SetBox({{}, {width / 3, 500}});
  // "Continue" takes about two thirds of the full width. To get it into one third, the size must
  // halve, from 40 to about 20.
  EXPECT_NEAR(block.FittedFontSize(), 20, 2) << "no word is split while shrinking would help";
}

TEST(TextBlock, InkLiesWhereItIsAlignedInItsColours) {
  TextBlock block = BlockOf("H<color=#ff0000>H</color>H",
                            {.fontSize = 40, .outline = 4, .outlineColor = {0, 0, 1}}, {200, 100});
  const Picture shot = Shown(block, {200, 100});
  const Bounds letters = Extent(shot, kWhitePixel);
  // The outer letters are white and the middle one red, so both colours must be centred in the
  // box. The blue outline reaches 4 beyond the white on each side.
  EXPECT_LT(Distance(letters.Center(), {100, 50}), 1.5f);
  EXPECT_LT(Distance(Extent(shot, kRedPixel).Center(), {100, 50}), 1.5f);
  EXPECT_LT(Distance(Extent(shot, kBluePixel).min, letters.Grown(4).min), 1.5f);
  EXPECT_LT(Distance(Extent(shot, kBluePixel).max, letters.Grown(4).max), 1.5f);

  block.SetStyle({.fontSize = 40, .alignment = TextAnchor::UpperRight});
  EXPECT_LT(Distance(Extent(Shown(block, {200, 100}), kWhitePixel).max, {197, 90}), 3);
}

TEST(TextBlock, IsSharpOnceItsScaleSettles) {
  TextBlock block = BlockOf("I", {.fontSize = 20}, {30, 30});
  int rebuilds = 0;
  // About eighty scales in a row with fewer than 8 rebuilds: while the scale is moving, letters
  // are mostly reused, if a little blurred.
  for (float scale = 1; scale < 5; scale += 0.05f) rebuilds += block.Refresh(scale);
  EXPECT_LT(rebuilds, 8);

  block.Refresh(6.3f);
  const Picture shot = Shown(block, {190, 190}, 6.3f);
  // Shown has refreshed at this scale once more, and by now there must be nothing left to improve.
  EXPECT_FALSE(block.Refresh(6.3f));
  int soft = 0;
  // The remainder is 0 for both 0 and 255, so this counts the grey pixels along one row. The stem
  // of the "I" has two edges, with two such pixels allowed for each.
  for (int x = 0; x < shot.width; ++x) soft += shot.At(x, 95).r % 255 != 0;
  EXPECT_LE(soft, 4);
  EXPECT_EQ(shot.At(95, 95), kWhitePixel);
}

TEST(TextBlock, ShrinksWithTheLettersThatItHasAndIsSharpAfterwards) {
  TextBlock block = BlockOf("Moon", {.fontSize = 20}, {100, 30});
  block.Refresh(4);
  int rebuilds = 0;
  // Every scale here is above 1, a quarter of the 4 that the letters were made for, so they are
  // shrunk and not made again.
  for (float scale = 4; scale > 1.1f; scale -= 0.05f) rebuilds += block.Refresh(scale);
  EXPECT_EQ(rebuilds, 0);
  EXPECT_TRUE(block.Refresh(1.1f));
  // Goes back to letters of scale 4, so that 0.9 lies below a quarter of it.
  block.Refresh(4);
  block.Refresh(4);
  EXPECT_TRUE(block.Refresh(0.9f)) << "below a quarter of their size the letters are made anew";
}

TEST(TextBlock, SurvivesTheGlyphPageFillingUp) {
  TextBlock early = BlockOf("Moon", {}, {100, 50});
  const Picture before = Shown(early, {100, 50});
  constexpr int kLetters = 40;
  std::string many;
  // Consecutive code points, so no two letters can share a glyph. At size 200 they are too much
  // for the current page.
  for (char32_t code = U'永'; code < U'永' + kLetters; ++code) AppendUtf8(many, code);
  TextBlock large = BlockOf(many, {.fontSize = 200}, {1000, 1000});
  large.Refresh(1);

  EXPECT_NE(large.GetMesh().texture, early.GetMesh().texture);
  EXPECT_EQ(large.GetMesh().vertices.size(), 6u * kLetters);
  // The early block must look the same although the atlas has moved on to another texture. Its
  // mesh may not be left pointing at places that now hold other letters.
  EXPECT_EQ(Shown(early, {100, 50}).pixels, before.pixels);
}

}  // namespace
}  // namespace moonleaf::test
