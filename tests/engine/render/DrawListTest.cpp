/*
 * Fills a DrawList with sprites and meshes, has Display::Capture turn it into a picture, and looks
 * at single pixels. The fixture gives each test a fresh list of 200 by 100 on blue, so blue
 * showing through means that nothing was painted there. One unit is one pixel here, with y
 * pointing up, which lets the expected places be counted by hand.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Display.h"
#include "support/LogWatch.h"
#include "support/Pictures.h"

namespace moonleaf::test {
namespace {

class DrawListTest : public testing::Test {
 protected:
  DrawListTest() { list.Reset({200, 100}, {0, 0, 1}); }

  static Affine At(float x, float y, float scale = 1) {
    return Affine::From({x, y}, 0, Vec2(scale));
  }

  DrawList list;
};

TEST_F(DrawListTest, PaintsBlendOverTheBackground) {
  const struct {
    const char* name;
    Paint paint;
    Pixel expected;
  } cases[] = {
      {"plain", {}, {200, 100, 0}},
      {"tinted", {.tint = {0.5f, 1, 1}}, {100, 100, 0}},
      {"half clear", {.tint = {1, 1, 1, 0.5f}}, {100, 50, 127}},
      {"additive", {.tint = {1, 1, 1, 0.5f}, .additive = true}, {100, 50, 255}},
      {"grey", {.grey = true}, {118, 118, 118}},
      {"full flash", {.fillPhase = 1}, {255, 255, 255}},
      {"half green flash", {.fillPhase = 0.5f, .fillColor = {0, 1, 0}}, {100, 178, 0}},
  };
  Picture picture(10, 10, {200, 100, 0, 255});
  // One clear pixel in the top left corner, which has to stay clear under every paint, even a full
  // flash.
  picture.At(0, 0) = {};
  const auto sprite = SpriteOf(picture);
  for (int x = 0; const auto& c : cases) list.Add(*sprite, At(x += 20, 50), c.paint);

  const Picture shot = Display::Capture(list);
  for (int x = 0; const auto& c : cases) {
    EXPECT_THAT(PixelAt(shot, x += 20, 50), LooksLike(c.expected)) << c.name;
    EXPECT_THAT(PixelAt(shot, x - 5, 54), LooksLike(kBluePixel)) << "the hole, " << c.name;
  }
}

TEST_F(DrawListTest, MagnifiedEdgesAreSmoothAndHaveNoDarkFringe) {
  Picture picture(3, 3);
  picture.At(1, 1) = kWhitePixel;
  list.Add(*SpriteOf(picture), At(100, 50, 30));

  const Picture shot = Display::Capture(list);
  // This pixel's centre is 14.5 from the white texel's centre, with the next texel 30 away, so
  // white's share is about 1 - 14.5 / 30 = 0.52.
  EXPECT_THAT(PixelAt(shot, 114, 50), LooksLike(Pixel{130, 130, 255}));
  // White and the background both have full blue, so any lower value would be black leaking in
  // from the clear texels.
  EXPECT_EQ(std::ranges::min(shot.pixels, {}, &Pixel::b).b, 255);
}

TEST_F(DrawListTest, ClipsNestAndEnd) {
  Mesh red, green;
  red.AddQuad({{0, 0}, {200, 100}}, {}, {1, 0, 0});
  green.AddQuad({{150, 0}, {200, 10}}, {}, {0, 1, 0});
  list.PushClip({{0, 0}, {50, 20}}, At(10, 10, 2));
  // The first clip lands on 10 to 110 by 10 to 50. Together the two leave 60 to 110 by 30 to 50,
  // which is the 50 * 20 counted below.
  list.PushClip({{60, 30}, {200, 100}}, {});
  list.Add(red, {});
  EXPECT_FALSE(list.Shows({{0, 0}, {50, 50}}, {}));
  // This one shares nothing with the clips around it, so the next red must add no pixel.
  list.PushClip({{0, 0}, {5, 5}}, {});
  list.Add(red, {});
  for (int i = 0; i < 3; ++i) list.PopClip();
  list.Add(green, {});

  const Picture shot = Display::Capture(list);
  EXPECT_EQ(std::ranges::count(shot.pixels, kRedPixel), 50 * 20);
  EXPECT_EQ(PixelAt(shot, 60, 30), kRedPixel);
  EXPECT_EQ(PixelAt(shot, 160, 5), kGreenPixel);
}

TEST_F(DrawListTest, SlicesKeepTheirBordersAndTilesRepeat) {
  // A red border, 4 wide and 6 at the top, around a middle that is half green and half white.
  Picture picture(28, 20, kRedPixel);
  for (int y = 6; y < 16; ++y) {
    for (int x = 4; x < 24; ++x) picture.At(x, y) = x < 14 ? kGreenPixel : kWhitePixel;
  }
  const auto sprite = SpriteOf(picture, {4, 6, 4, 4});
  Mesh mesh;
  // The borders leave a middle from x = 4 to 184, stretched so that green turns to white at 94.
  mesh.AddSliced(*sprite, {{0, 50}, {188, 100}});
  // The middle runs from 4 to 69 in tiles of 20, so the fourth tile starts at 64 and is cut off
  // while still green.
  mesh.AddTiled(*sprite, {{0, 0}, {73, 45}});
  // Narrower than its two side borders together, which need 8.
  mesh.AddSliced(*sprite, {{100, 0}, {104, 20}});
  list.Add(mesh, {});

  const Picture shot = Display::Capture(list);
  const struct {
    int x, y;
    Pixel expected;
  } probes[] = {{3, 70, kRedPixel},     {12, 70, kGreenPixel}, {85, 70, kGreenPixel},
                {110, 70, kWhitePixel}, {184, 70, kRedPixel},  {50, 94, kRedPixel},
                {50, 55, kGreenPixel},  {45, 20, kGreenPixel}, {55, 20, kWhitePixel},
                {68, 20, kGreenPixel},  {69, 20, kRedPixel},   {73, 20, kBluePixel},
                {101, 10, kRedPixel},   {104, 10, kBluePixel}};
  for (const auto& [x, y, expected] : probes) {
    // Blue and red together tell the four colours apart; red gets some slack for smoothing near
    // the edges.
    EXPECT_THAT(PixelAt(shot, x, y), testing::Field(&Pixel::b, expected.b)) << x << ", " << y;
    EXPECT_NEAR(PixelAt(shot, x, y).r, expected.r, 60) << x << ", " << y;
  }
}

TEST_F(DrawListTest, AnImageThatIsDamagedInsideIsNamedOnceAndLeftOut) {
  PackedAtlas packed = AtlasOf(Picture(50, 50, kRedPixel));
  // The page keeps its length, so the atlas is accepted and the damage only shows when the image
  // is drawn.
  packed.pages[0].replace(40, 20, 20, 'x');
  list.Add(*SpriteAtlas("rotten", packed).GetSprite("Sprite"), At(100, 50));

  ExpectError("rotten");
  Display::Capture(list);
  EXPECT_EQ(PixelAt(Display::Capture(list), 100, 50), kBluePixel);
  EXPECT_EQ(CountLogged("rotten"), 1);
}

}  // namespace
}  // namespace moonleaf::test
