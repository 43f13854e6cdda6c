/*
 * Puts cameras, sprites, lines and text into a scene and checks what Rendering makes of it, either
 * as pixels of a screenshot or as the batches and vertices of a built frame. The fixture supplies
 * a main camera at the origin, so world (0, 0) is pixel (200, 100) and y points up in both. Tests
 * change the scene and take a new picture after each change. Packed atlases are also checked for
 * damage, without a scene.
 */
#include "engine/render/Rendering.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Parallax.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/WorldText.h"
#include "support/Frames.h"
#include "support/Pictures.h"
#include "support/TempFolder.h"

namespace moonleaf::test {
namespace {

// The screen shows 4 x 2 world units at 100 pixels each.
class RenderingTest : public testing::Test {
 protected:
  RenderingTest() {
    // The camera already exists here, since member initializers run before this body.
    Screen::Resize(400, 200);
    camera.isMain = true;
  }

  static Camera& AddCamera() {
    auto& added = SceneObject::Create("camera").Add<Camera>();
    // Half the visible height, so 200 pixels cover 2 units.
    added.orthographicSize = 1;
    return added;
  }

  // A fifth of a unit wide.
  SpriteRenderer& AddSquare(Color color, Vec2 position = {}) {
    auto& square = SceneObject::Create("square").Add<SpriteRenderer>();
    square.sprite = white;
    square.color = color;
    square.Owner().SetPosition(position);
    return square;
  }

  static Pixel Seen(int x = 200, int y = 100) { return PixelAt(Rendering::Screenshot(), x, y); }

  static constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
  Camera& camera = AddCamera();
  std::shared_ptr<Sprite> white = SpriteOf(Picture(20, 20, kWhitePixel));
};

TEST_F(RenderingTest, LayerComesBeforeOrderAndOrderBeforeAge) {
  SpriteRenderer& red = AddSquare(kRed);
  SpriteRenderer& green = AddSquare(kGreen);
  // Going inactive and back does not make red the younger one; green, created later, stays on top.
  red.Owner().SetActive(false);
  red.Owner().SetActive(true);
  EXPECT_EQ(Seen(), kGreenPixel);
  green.sortingOrder = -1;
  EXPECT_EQ(Seen(), kRedPixel);
  red.sortingOrder = kMaxInt;
  // The layer outweighs even the highest possible order within another layer.
  green.sortingLayer = SortingLayer::ground;
  EXPECT_EQ(Seen(), kGreenPixel);
  green.Owner().DestroyNow();
  EXPECT_EQ(Seen(), kRedPixel);
}

TEST_F(RenderingTest, CamerasGoByDepthMaskAndStack) {
  AddSquare(kRed);
  // Red covers pixels 190 to 210 and green 200 to 220, so the three probes see red alone, both,
  // and green alone.
  AddSquare(kGreen, {0.1f, 0}).Owner().SetLayer(Layers::kUI);
  camera.cullingMask = LayerMask::Of(Layers::kDefault);
  camera.backgroundColor = kBlue;
  Camera& ui = AddCamera();
  ui.cullingMask = LayerMask::Of(Layers::kUI);
  // Drawn first, so the main camera's background and red square then cover it.
  ui.depth = -1;
  const auto expect = [](Pixel left, Pixel middle, Pixel right) {
    EXPECT_THAT((std::array{Seen(195), Seen(205), Seen(215)}),
                testing::ElementsAre(left, middle, right));
  };
  expect(kRedPixel, kRedPixel, kBluePixel);
  ui.depth = 1;
  // Drawn last, the second camera lays its own black background over the red.
  expect(kBlackPixel, kGreenPixel, kGreenPixel);
  ui.type = CameraType::Overlay;
  // An overlay camera draws nothing until it is in another camera's stack, and there it leaves the
  // picture below it standing.
  expect(kRedPixel, kRedPixel, kBluePixel);
  camera.stack = {ui};
  expect(kRedPixel, kGreenPixel, kGreenPixel);
  ui.Owner().DestroyNow();
  expect(kRedPixel, kRedPixel, kBluePixel);
}

TEST_F(RenderingTest, SpritesLandWherePivotFlipCameraAndParallaxPutThem) {
  Picture picture(20, 20, kRedPixel);
  // Rows run from the top, so this makes the upper half green.
  std::fill_n(picture.pixels.begin(), 20 * 10, kGreenPixel);
  PackedAtlas packed = AtlasOf(picture);
  // Counted in pixels from the top left, so this is the bottom left corner, and the sprite extends
  // up and right from its object.
  packed.sprites[0].pivot = {0, 20};
  SpriteRenderer& flag = AddSquare(kWhite, {2, 1});
  flag.sprite = SpriteAtlas("flag", PackedAtlas::Read(packed.Write())).GetSprite("sprite");
  camera.Owner().SetPosition({1, 1});
  EXPECT_EQ(camera.WorldToScreenPoint({2, 1}), Vec2(300, 100));
  EXPECT_LT(Distance(camera.ScreenToWorldPoint({0, 0}), {-1, 0}), 1e-5f);
  EXPECT_EQ(Seen(305, 105), kRedPixel);
  EXPECT_EQ(Seen(305, 115), kGreenPixel);

  flag.flipX = true;
  flag.drawMode = SpriteDrawMode::Sliced;
  for (const float width : {1.0f, 0.5f}) {
    flag.size = {width, 0.2f};
    // Of width * 100 by 20 pixels the lower half is red, which makes width * 100 * 10.
    EXPECT_EQ(std::ranges::count(Rendering::Screenshot().pixels, kRedPixel), width * 1000);
  }
  // Flipping mirrors around the pivot at pixel 300, so the sprite now covers 250 to 300.
  EXPECT_EQ(Seen(255, 105), kRedPixel);

  flag.Owner().Add<Parallax>().factor = {0.5f, 0};
  // The camera stands at x = 1, and a factor of 0.5 carries the sprite along by half of that, 50
  // pixels to the right.
  EXPECT_EQ(Seen(345, 105), kRedPixel);
}

TEST_F(RenderingTest, TheFollowCameraTrailsItsTargetAndStaysInTheRoom) {
  SceneObject& hero = SceneObject::Create("hero");
  auto& room = SceneObject::Create("room").Add<BoxCollider>();
  room.SetSize({20, 1});
  auto& follow = camera.Owner().Add<FollowCamera>();
  follow.target = hero;
  follow.confiner = room;
  hero.SetPosition({30, 5});
  follow.JumpToTarget();
  // The room ends at x = 10 and the view reaches 2 to each side, so the camera stops at 8.
  EXPECT_EQ(camera.Owner().Position(), Vec2(8, 0)) << "centred where the room is too small";

  hero.SetPosition({0, 0});
  RunFrames(1);
  EXPECT_THAT(camera.Owner().Position().x, testing::AllOf(testing::Gt(6), testing::Lt(8)));
  RunSeconds(follow.damping.x);
  // After the damping time at most a hundredth of the way of 8 is left.
  EXPECT_NEAR(camera.Owner().Position().x, 0, 0.08f);

  follow.deadZone = {2, 0};
  hero.SetPosition({3, 0});
  RunSeconds(2);
  hero.DestroyNow();
  RunFrames(1);
  // The dead zone reaches 1 to each side, so the camera settles 1 short of the hero's 3 and stays
  // there once the hero is gone.
  EXPECT_NEAR(camera.Owner().Position().x, 2, 0.01f);
}

TEST_F(RenderingTest, EqualsShareADrawCallPerAtlasAndTheUnseenCostNone) {
  const auto other = SpriteOf(Picture(20, 20));
  for (int i = 0; i < 10; ++i) {
    AddSquare(kRed).additive = i % 2;
    AddSquare(kRed).sprite = other;
    // Spans 2.1 to 2.3, just beyond the view's edge at 2.
    AddSquare(kRed, {2.2f, 0});
  }
  // Drawn strictly by age, the squares would switch atlas every time. Equal layer and order let
  // them be grouped, and additive does not split a batch.
  EXPECT_EQ(Rendering::BuildFrame().Batches().size(), 2);
  EXPECT_EQ(Rendering::BuildFrame().Vertices().size(), 20 * 6);
}

TEST_F(RenderingTest, LinesTaperAndBlendAlongTheirLength) {
  auto& line = SceneObject::Create("line").Add<LineRenderer>();
  line.points = {{-1, 0}};
  EXPECT_TRUE(Rendering::BuildFrame().Batches().empty());

  // The doubled point makes a segment without length, which must not upset the line.
  line.points = {{-1, 0}, {0, 0}, {0, 0}, {0, 1}};
  line.startWidth = 0.4f;
  line.endWidth = 0;
  line.startColor = kRed;
  line.endColor = kBlue;
  EXPECT_THAT(Seen(100, 115), LooksLike(kRedPixel));
  // After 0.8 of 2 units the width is 0.4 * 0.6 = 0.24, so the line reaches only 12 pixels up.
  EXPECT_EQ(Seen(180, 115), kBlackPixel);
  // Lies 1.5 of 2 units along, hence a quarter red and three quarters blue.
  EXPECT_THAT(Seen(200, 150), LooksLike(Pixel{63, 0, 192}));
}

TEST_F(RenderingTest, WorldTextShowsInASavedScreenshot) {
  auto& label = SceneObject::Create("label").Add<WorldText>();
  label.Owner().SetPosition({1, 0});
  label.text = "I";
  label.fontSize = 60;
  label.color = kGreen;
  label.outline = 6;
  label.outlineColor = kRed;

  const TempFolder folder;
  Rendering::SaveScreenshot(folder / "shot.png");
  const Picture shot = Picture::FromPng(ReadFile(folder / "shot.png").value());
  EXPECT_EQ(PixelAt(shot, 300, 100), kGreenPixel);
  EXPECT_EQ(PixelAt(shot, 307, 100), kRedPixel);
}

TEST(SpriteAtlas, RefusesWhatIsCutShortOrUnsound) {
  const PackedAtlas sound = AtlasOf(Picture(4, 4));
  const std::string bytes = sound.Write();
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_THROW(PackedAtlas::Read(bytes.substr(0, size)), std::runtime_error) << size;
  }
  void (*const faults[])(PackedAtlas&) = {[](PackedAtlas& atlas) { atlas.pages[0].pop_back(); },
                                          [](PackedAtlas& atlas) { atlas.pages[0] = "GIF89a"; },
                                          [](PackedAtlas& atlas) { atlas.sprites[0].page = 1; },
                                          [](PackedAtlas& atlas) { atlas.sprites[0].x = 1; }};
  for (const auto fault : faults) {
    // A fresh copy each time, so that each fault is refused on its own account.
    PackedAtlas atlas = sound;
    fault(atlas);
    EXPECT_THROW(SpriteAtlas("atlas", atlas), std::runtime_error);
  }
}

}  // namespace
}  // namespace moonleaf::test
