/*
 * Checks how SVG drawings become sprites and how sprites are laid out in an atlas. Draw writes an
 * SVG to a temporary folder and returns what DrawSvg made of it, so the first two tests need just
 * attributes and a body. The last test hands blank pictures straight to BuildAtlas.
 */
#include <gtest/gtest.h>

#include "art/AtlasBuilder.h"
#include "support/TempFolder.h"

namespace moonleaf::pack {
namespace {

std::vector<DrawnSprite> Draw(const std::string& attributes, const std::string& body) {
  const test::TempFolder folder;
  WriteFile(folder / "a.svg",
            "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + body + "</svg>");
  return DrawSvg(folder / "a.svg", "a");
}

TEST(Art, ASpriteIsItsViewBoxWithStraightAlpha) {
  // Plain auto copies the element, because the vector that Draw returns ends with this statement.
  auto [sprite, picture] =
      Draw("viewBox='-10 -20 20 30' width='5' height='7.5' data-pivot='0 0' data-border='1 2 3 4'",
           "<rect width='10' height='10' fill='red' opacity='0.5'/>")[0];
  // The size comes from the view box and not from width and height. The pivot is measured from the
  // top left corner of the box: 0 - (-10) = 10 and 0 - (-20) = 20.
  EXPECT_EQ(sprite.size, Vec2(20, 30));
  EXPECT_EQ(sprite.pivot, Vec2(10, 20));
  EXPECT_EQ(sprite.border.bottom, 4);
  const auto [x, y, width, height] = picture.Ink();
  // The picture has two pixels to a unit, so the square at (0, 0) starts at (0 + 10) x 2 = 20 and
  // (0 + 20) x 2 = 40 and is 20 wide.
  EXPECT_EQ(std::tuple(x, y, width, height), std::tuple(20, 40, 20, 20));
  // Half opacity leaves red at 255, since the colour is not multiplied by alpha.
  EXPECT_EQ(picture.At(x, y).r, 255);
  picture.Bleed();
  // Bleed gives the clear neighbour the colour of the edge but leaves its alpha at zero.
  EXPECT_EQ(picture.At(x - 1, y).r, 255);
  EXPECT_EQ(picture.At(x - 1, y).a, 0);
}

TEST(Art, PartsOfASheetAreTrimmedAndKeepTheirPlace) {
  const auto parts = Draw("viewBox='-20 -20 40 20' data-sheet='true'", R"(
      <defs><g id='unseen'/></defs>
      <g id='head' transform='translate(0 -30)'><g id='eye'><rect width='4' height='6'/></g></g>
      <g id='hat' data-spare='true' display='none'><rect x='-8' width='2' height='2'/></g>)");
  // Neither the group in defs nor the nested eye becomes a part, while the spare hat does in spite
  // of its display='none'.
  ASSERT_EQ(parts.size(), 2u);
  // Each has a clear rim of half a pixel. The head lies outside the view box.
  EXPECT_EQ(parts[0].sprite.name, "a/head");
  EXPECT_EQ(parts[0].sprite.size, Vec2(5, 7));
  // The pivot is the drawing's origin seen from the trimmed corner. The head's corner is at (-0.5,
  // -30.5), which gives (0.5, 30.5).
  EXPECT_EQ(parts[0].sprite.pivot, Vec2(0.5f, 30.5f));
  EXPECT_EQ(parts[1].sprite.size, Vec2(3, 3));
  EXPECT_EQ(parts[1].sprite.pivot, Vec2(8.5f, 0.5f));
}

TEST(Art, AnAtlasGrowsPagesAndKeepsSpritesApart) {
  std::vector<DrawnSprite> sprites;
  for (const auto& [width, height] :
       {std::pair{2300, 4}, {1100, 1030}, {1200, 1030}, {9, 9}, {9, 7}}) {
    sprites.push_back({{.name = std::to_string(sprites.size())}, Picture(width, height)});
  }
  const PackedAtlas atlas = BuildAtlas(std::move(sprites));
  EXPECT_EQ(atlas.pages.size(), 2u);
  ASSERT_EQ(atlas.sprites.size(), 5u);
  const auto box = [](const PackedSprite& s) {
    // Growing both boxes by 0.9 makes them overlap when the gap is 1 pixel but not when it is 2.
    return Bounds{Vec2(s.x, s.y), Vec2(s.x + s.width, s.y + s.height)}.Grown(0.9f);
  };
  for (const PackedSprite& a : atlas.sprites) {
    for (const PackedSprite& b : atlas.sprites) {
      // Sprites on different pages may share coordinates, so just pairs on one page are compared.
      EXPECT_TRUE(&a == &b || a.page != b.page || !box(a).Overlaps(box(b)));
    }
  }
}

}  // namespace
}  // namespace moonleaf::pack
