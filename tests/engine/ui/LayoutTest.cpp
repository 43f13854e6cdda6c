/*
 * Tests where rectangles end up on the screen, with the expected pixels worked out from anchors,
 * margins and the canvas scale. Each test builds a canvas from JSON, changes something and lets a
 * frame run, since layout is brought up to date there, before it reads the edges again. The
 * numbers assume a design area of 1136 by 640, which a screen of that size shows at scale 1. Other
 * screens use the smaller of the two ratios, so that the whole area stays visible.
 */
#include "engine/ui/Layout.h"

#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/Interface.h"

namespace moonleaf {
namespace {

using namespace test;

RectTransform& RectAt(const SceneObject& root, std::string_view path) {
  return root.Find(path)->Require<RectTransform>();
}

// Left, bottom, right and top on the screen, to the pixel.
std::array<int, 4> Edges(const SceneObject& root, std::string_view path) {
  const RectTransform& rect = RectAt(root, path);
  // From the rectangle's own space to the world and from there to the screen, so the result is in
  // pixels whatever the canvas mode.
  const Affine toScreen = Canvas::ViewOf(root) * rect.Owner().ToWorld();
  const Vec2 low = toScreen.Point(rect.Box().min);
  const Vec2 high = toScreen.Point(rect.Box().max);
  return {RoundToInt(low.x), RoundToInt(low.y), RoundToInt(high.x), RoundToInt(high.y)};
}

constexpr const char* kCornerAndBar = R"(
  "corner": {"components": {"RectTransform": {"anchor": "top-right", "position": [-10, -20], "size": [100, 50]}}},
  "group": {"children": {"bar": {"components": {"RectTransform":
      {"margins": [30, 0, 10, 0], "size": [0, 80], "anchor": "stretch-bottom"}}}}},
  "design": {"components": {"RectTransform": {"size": [1136, 640]}}})";

TEST(RectTransform, FollowsTheScreenAndTheDesignAreaAlwaysFits) {
  SceneObject& canvas = MakeCanvas(kCornerAndBar);
  // Measured from the top right corner: 1136 - 10 = 1126 and 640 - 20 = 620, then 100 and 50 back.
  EXPECT_EQ(Edges(canvas, "corner"), std::to_array({1026, 570, 1126, 620}));
  EXPECT_EQ(Edges(canvas, "group/bar"), std::to_array({30, 0, 1126, 80}));

  Screen::Resize(2340, 1080);
  RunFrames(1);
  // The scale is the smaller of 2340 / 1136 and 1080 / 640, which is 1.6875. The area becomes 1917
  // wide and is centred from 211.5 to 2128.5; halves are rounded to the even number, giving 212
  // and 2128.
  EXPECT_EQ(Edges(canvas, "design"), std::to_array({212, 0, 2128, 1080}));
  EXPECT_EQ(Edges(canvas, "group/bar"), std::to_array({51, 0, 2323, 135}));

  Screen::Resize(1024, 768);
  RunFrames(1);
  // Here the width decides, with a scale of about 0.9. The area is then about 577 high, with 95.5
  // left free below and above.
  EXPECT_EQ(Edges(canvas, "design"), std::to_array({0, 96, 1024, 672}));
  // The copy is measured at once, without a frame in between.
  EXPECT_EQ(Edges(canvas.Copy(), "corner"), std::to_array({925, 705, 1015, 750}));
}

TEST(RectTransform, AMoveOfTheObjectSticksAndReparentingKeepsWhatIsAsked) {
  SceneObject& canvas = MakeCanvas(kCornerAndBar);
  RectTransform& corner = RectAt(canvas, "corner");
  corner.Owner().SetPosition({1000, 600});
  corner.SetWidth(200);
  RunFrames(1);
  EXPECT_EQ(corner.Owner().Position(), Vec2(1000, 600));
  // The move is translated into a distance from the anchor: 1000 - 1136 and 600 - 640. Widening
  // leaves the position alone, as it belongs to the pivot.
  EXPECT_EQ(corner.AnchoredPosition(), Vec2(-136, -40));

  corner.Owner().SetParent(canvas.Find("group/bar"), Keep::LocalPlace);
  // The distance of (-136, -40) is kept and now counts from the bar's top right corner at (1126,
  // 80).
  EXPECT_EQ(corner.Owner().Position(), Vec2(990, 40));
  corner.Owner().SetParent(&canvas, Keep::WorldPlace);
  EXPECT_EQ(corner.Owner().Position(), Vec2(990, 40));
  // This time the place is kept and the distance changes: 990 - 1136 and 40 - 640.
  EXPECT_EQ(corner.AnchoredPosition(), Vec2(-146, -600));
}

TEST(Canvas, FillsTheViewOfAMovingCamera) {
  SceneObject& canvas = MakeCanvas(kCornerAndBar);
  Camera& camera = SceneObject::Create("camera").Add<Camera>();
  canvas.Require<Canvas>().SetMode(CanvasMode::Camera);
  canvas.Require<Canvas>().SetWorldCamera(camera);
  camera.Owner().SetPosition({40, 7});
  RunFrames(1);
  // The corner's pivot is 558 pixels right of the middle. At 100 pixels to a world unit that is
  // 5.58, added to the camera's 40. On the screen nothing has moved.
  EXPECT_NEAR(canvas.Find("corner")->Position().x, 45.58f, 1e-3f);
  EXPECT_EQ(Edges(canvas, "corner"), std::to_array({1026, 570, 1126, 620}));
}

TEST(Layout, RowsAndGridsFollowTheirChildren) {
  SceneObject& canvas = MakeCanvas(R"(
    "row": {"components": {"RectTransform": {"anchor": "bottom-left"},
                           "RowLayout": {"spacing": 10, "padding": 5, "alignment": "UpperLeft"},
                           "ContentSizeFitter": {"horizontal": true}},
      "children": {"a": {"components": {"RectTransform": {"size": [40, 20]}}},
                   "b": {"components": {"RectTransform": {"size": [60, 30]}}}}},
    "grid": {"components": {"RectTransform": {"anchor": "top-left", "size": [110, 0]},
                            "GridLayout": {"cellSize": [50, 20], "spacing": [10, 4]}, "ContentSizeFitter": {}},
      "children": {"a": {"components": {"Image": {}}}, "b": {"components": {"Image": {}}}}})");
  // Width: 5 + 40 + 10 + 60 + 5 = 120. Height: the taller child's 30 with padding on both sides.
  EXPECT_EQ(Edges(canvas, "row"), std::to_array({0, 0, 120, 40}));
  EXPECT_EQ(Edges(canvas, "row/a"), std::to_array({5, 15, 45, 35}));

  canvas.Find("row/a")->SetSiblingIndex(1);
  // The copy comes last, so it takes the third cell. Two cells and their gap fill the width of
  // 110, which puts it in a second row, 24 lower.
  canvas.Find("grid/a")->Copy(canvas.Find("grid")).SetName("c");
  RunFrames(1);
  EXPECT_EQ(Edges(canvas, "row/a"), std::to_array({75, 15, 115, 35}));
  EXPECT_EQ(Edges(canvas, "grid/b"), std::to_array({60, 620, 110, 640}));
  EXPECT_EQ(Edges(canvas, "grid/c"), std::to_array({0, 596, 50, 616}));

  canvas.Find("row/b")->SetActive(false);
  canvas.Find("grid/a")->DestroyNow();
  RunFrames(1);
  // An inactive child takes up neither room nor spacing: 5 + 40 + 5 = 50. In the grid, two
  // remaining cells need just one row.
  EXPECT_EQ(Edges(canvas, "row"), std::to_array({0, 0, 50, 30}));
  EXPECT_EQ(RectAt(canvas, "grid").Height(), 20);
}

TEST(Layout, APanelGrowsWithItsTextAndThenWrapsIt) {
  SceneObject& canvas = MakeCanvas(R"(
    "tip": {"components": {"ColumnLayout": {"padding": 10},
                           "ContentSizeFitter": {"horizontal": true, "maxWidth": 200}},
      "children": {"text": {"components": {"Text": {"text": "Hi", "fontSize": 20}}}}})");
  Text& text = canvas.Find("tip/text")->Require<Text>();
  // One line is 25 high, and the padding adds 10 on each side.
  EXPECT_EQ(RectAt(canvas, "tip").Size(), Vec2(text.PreferredWidth() + 20, 45));

  text.SetText("A moon hangs over the bamboo");
  RunFrames(1);
  // The longer text hits the maximum width, so it wraps into two lines: 2 * 25 + 20 = 70.
  EXPECT_EQ(RectAt(canvas, "tip").Size(), Vec2(200, 70));

  canvas.SetActive(false);
  text.SetText("Hi");
  // Must work at once and on an inactive canvas, with no frame run after the change.
  Layout::RebuildNow(*canvas.Find("tip"));
  EXPECT_EQ(RectAt(canvas, "tip").Height(), 45);
}

}  // namespace
}  // namespace moonleaf
