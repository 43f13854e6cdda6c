/*
 * Checks small interface helpers on scenes that MakeCanvas builds from JSON: clicks that pass
 * through covering elements, searches for children, greyed and spinning images, and outline
 * meshes. The expected numbers follow from the sizes, sibling order and component settings in each
 * scene, so they have to change together.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "framework/ui/FindEx.h"
#include "framework/ui/ImageHelpers.h"
#include "framework/ui/Outlines.h"
#include "framework/ui/PierceEventSystem.h"
#include "support/Interface.h"
#include "support/LogWatch.h"

namespace moonleaf {
namespace {

using namespace test;
using testing::ElementsAre;

// `held` is presses minus releases: a press delivered twice would show as 2, and a lost release
// would leave 1.
struct PressCounter : Component, PressHandler {
  void OnPointerDown(const PointerEvent&) override { ++held; }
  void OnPointerUp(const PointerEvent&) override { --held; }
  int held = 0;
};

TEST(PierceEventSystem, PassesOnOnceDownToItsDepthAndAlwaysReleases) {
  SceneObject& canvas = MakeCanvas(R"(
    "deepPierceEvent": {"components": {"RectTransform": {"size": [99, 99]}, "Image": {}, "Button": {}}},
    "plain": {"components": {"RectTransform": {"size": [99, 99]}, "Image": {}, "Button": {}}},
    "veil": {"components": {"RectTransform": {"anchor": "stretch"}, "EmptyImage": {}, "PierceEventSystem": {}}},
    "top": {"components": {"RectTransform": {"anchor": "stretch"}, "EmptyImage": {}, "PierceEventSystem": {}}})");
  std::vector<std::string> clicked;
  for (Button* button : canvas.GetAllBelow<Button>()) {
    button->onClick.Connect([&, button] { clicked.push_back(button->Owner().Name()); });
  }
  Tap(canvas);
  // Two covering elements pass the click on, yet each button gets it only once.
  EXPECT_THAT(clicked, ElementsAre("plain", "deepPierceEvent"));

  const PressCounter& counter = canvas.Find("plain")->Add<PressCounter>();
  Press(canvas.Position());
  EXPECT_EQ(counter.held, 1);
  // The pointer is lifted at another point than it was pressed, and the pressed element must still
  // get its release.
  Lift({5, 5});
  EXPECT_EQ(counter.held, 0);

  clicked.clear();
  canvas.Find("top")->Require<PierceEventSystem>().PierceNum = 1;
  Tap(canvas);
  EXPECT_THAT(clicked, ElementsAre("deepPierceEvent"));
}

TEST(FindEx, FindsTheNearestAndReportsWhatIsMissing) {
  SceneObject& root = MakeCanvas(R"(
    "a": {"children": {"b": {"children": {"x": {}}}}},
    "c": {"children": {"x": {"active": false}}})");
  // c/x lies one level higher than a/b/x and wins although it is inactive. With the third argument
  // set, the deeper one is found.
  EXPECT_EQ(FindEx::FindChild(root, "x"), root.Find("c/x"));
  EXPECT_EQ(FindEx::FindChild(root, "x", true), root.Find("a/b/x"));
  // A step in the path may skip levels: x is found below a although b lies between them.
  EXPECT_EQ(FindEx::FindChild(root, "a/x"), root.Find("a/b/x"));
  EXPECT_EQ(FindEx::FindChild(root, "."), &root);
  // The fourth argument turns off the error that a failed search logs, as the two expected errors
  // below show.
  EXPECT_EQ(FindEx::FindChild(root, "nothing", false, false), nullptr);

  ExpectError("FindChild failed, id:c/b ,parent=canvas");
  ExpectError("FindChild<T> faild. b Not Have Component:Image");
  EXPECT_EQ(FindEx::FindChild(root, "c/b"), nullptr);
  EXPECT_EQ(FindEx::FindChild<Image>(root, "b"), nullptr);
}

TEST(ImageHelpers, GreyOutAndSpin) {
  SceneObject& canvas = MakeCanvas(R"(
    "smooth": {"components": {"UIGray": {"isOnStartGray": true}, "Image": {}, "RotateSprite": {}}},
    "stepped": {"components": {"Image": {}, "RotateSprite": {"type": 2, "speed": 2}}})");
  SceneObject& smooth = *canvas.Find("smooth");
  EXPECT_TRUE(smooth.Require<Image>().grey);
  smooth.Require<UIGray>().SetIsGray(false);
  EXPECT_FALSE(smooth.Require<Image>().grey);

  RunFrames(5);
  // Five frames give -50, so the default turns by -10 in each. With type 2 and speed 2, the other
  // image has turned by only -10 in the same time.
  EXPECT_EQ(smooth.Rotation(), -50);
  EXPECT_EQ(canvas.Find("stepped")->Rotation(), -10);
}

TEST(Outlines, PutTintedCopiesBeneathTheOriginal) {
  SceneObject& canvas = MakeCanvas(R"(
    "eight": {"components": {"Image": {}, "Outline8": {"effectDistance": [2, 3], "effectColor": "#000000"}}},
    "box": {"components": {"Image": {}, "BoxOutline": {"halfSampleCountX": 50}}},
    "circle": {"components": {"Image": {}, "CircleOutline": {"effectDistance": [4, 4]}}})");
  const auto vertices = [&](const char* name) {
    return canvas.Find(name)->Require<Image>().GetMesh().vertices;
  };
  const std::vector<Vertex> eight = vertices("eight");
  // Nine copies of six vertices: eight tinted ones and the original. The original comes last, from
  // index 48, so that it is drawn over its outline.
  ASSERT_EQ(eight.size(), 54);
  EXPECT_EQ(eight.front().position, Vec2(-2, -3));
  EXPECT_EQ(eight[47].color, kBlack);
  EXPECT_EQ(eight[48].color, kWhite);
  EXPECT_EQ(eight[48].position, Vec2(0, 0));
  // 41 is 2 * 20 + 1 and 3 is 2 * 1 + 1, so the requested 50 samples are limited to 20 on each
  // side.
  EXPECT_EQ(vertices("box").size(), 6 * 41 * 3);

  ASSERT_EQ(vertices("circle").size(), 6 * 11);
  // Ten copies in two rings precede the original. The inner ring has four at radius 2, the first
  // at 45 degrees, where y is 2 * sin(45°) = √2. The outer ring starts at index 6 * 4 with radius
  // 4.
  EXPECT_NEAR(vertices("circle")[0].position.y, std::sqrt(2), 1e-5);
  EXPECT_EQ(vertices("circle")[6 * 4].position, Vec2(4, 0));
  // A count of 0 still leaves one ring of four copies, which makes five with the original.
  canvas.Find("circle")->Require<CircleOutline>().SetCircleCount(0);
  EXPECT_EQ(vertices("circle").size(), 6 * 5);
}

}  // namespace
}  // namespace moonleaf
