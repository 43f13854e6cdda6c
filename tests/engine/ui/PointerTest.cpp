/*
 * Plays fingers, mouse and wheel against buttons, sliders and scroll views. Each test builds its
 * controls from JSON, mostly in the middle of the screen, sends simulated input at chosen points
 * and compares what the events reported. Distances are chosen just inside or outside an edge or
 * threshold, so changing a size in the JSON means changing the points as well.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "support/Interface.h"

namespace moonleaf {
namespace {

using namespace test;

constexpr Vec2 kMiddle{568, 320};
// The button has no picture of its own. Its child of 100 by 100 is what the pointer hits, and the
// click has to find its way up to the parent.
constexpr const char* kButton = R"(
  "button": {"components": {"Button": {}, "CanvasGroup": {}},
             "children": {"face": {"components": {"RectTransform": {"size": [100, 100]}, "Image": {}}}}})";

// The listener keeps a reference, so the counter must live as long as clicks can arrive.
void CountClicks(const SceneObject& button, int& clicks) {
  button.Require<Button>().onClick.Connect([&clicks] { ++clicks; });
}

TEST(Button, ClicksOnlyWhenUsableAndLiftedOnIt) {
  SceneObject& button = *MakeCanvas(kButton).Find("button");
  int clicks = 0;
  CountClicks(button, clicks);
  // The face reaches 50 from the middle, so a finger that slides by 40 is still on it when lifted.
  DragFinger(kMiddle, kMiddle + Vec2(40, 0));
  Lift(kMiddle + Vec2(40, 0));
  EXPECT_EQ(clicks, 1);

  Press(kMiddle);
  Lift({10, 10});
  // Each of the three switches alone must stop a click, so each is turned back on before the next
  // is tried.
  for (bool* lock :
       {&button.Require<Button>().interactable, &button.Require<CanvasGroup>().interactable,
        &button.Require<CanvasGroup>().blocksRaycasts}) {
    *lock = false;
    Tap(kMiddle);
    *lock = true;
  }
  // At scale 0 the face has no area and its transform no inverse, yet a tap must simply miss.
  button.SetLocalScale({0, 0});
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);

  button.SetLocalScale({1, 1});
  // The second listener destroys the whole canvas in the middle of the click. The button may not
  // be touched afterwards, so just the local counter is read.
  button.Require<Button>().onClick.Connect([&] { button.Parent()->DestroyNow(); });
  Tap(kMiddle);
  EXPECT_EQ(clicks, 2);
}

TEST(EventSystem, HitsGoByCameraThenOrderAndSkipDisabledCanvases) {
  SceneObject& low = MakeCanvas(kButton);
  SceneObject& high = MakeCanvas(kButton);
  SceneObject& world = MakeCanvas(kButton);
  SceneObject::Create("camera").Add<Camera>().isMain = true;
  world.SetPosition({0, 0});
  world.Require<Canvas>().SetMode(CanvasMode::World);
  world.Require<Canvas>().sortingOrder = 9;
  high.Require<Canvas>().sortingOrder = 2;
  const auto face = [](SceneObject& canvas) {
    return Ref<SceneObject>(canvas.Find("button/face"));
  };
  // The world canvas comes last in spite of its order of 9: canvases drawn over the cameras are
  // hit first, and the order decides among those.
  EXPECT_EQ(EventSystem::RaycastAll(kMiddle), std::vector({face(high), face(low), face(world)}));

  // The nested canvas sorts by its own 3 and so passes the 2 of the other canvas, though its
  // parent stays where it was.
  Canvas& nested = low.Find("button")->Add<Canvas>();
  nested.overrideSorting = true;
  nested.sortingOrder = 3;
  EXPECT_EQ(EventSystem::RaycastAll(kMiddle), std::vector({face(low), face(high), face(world)}));

  low.Require<Canvas>().SetEnabled(false);
  high.Require<Canvas>().SetEnabled(false);
  // Disabling the low canvas takes the nested one with it, which leaves the world canvas. Its face
  // still ends 50 pixels from the middle.
  EXPECT_EQ(EventSystem::HitAt(kMiddle + Vec2(49, 0)), face(world).Get());
  EXPECT_EQ(EventSystem::HitAt(kMiddle + Vec2(51, 0)), nullptr);
}

TEST(Controls, ToggleAndSliderShowAndReportTheirValues) {
  SceneObject& canvas = MakeCanvas(R"(
    "toggle": {"components": {"RectTransform": {"anchor": "top", "size": [64, 64]}, "Image": {},
                              "Toggle": {"isOn": true, "whenOn": "tick"}}, "children": {"tick": {}}},
    "slider": {"components": {"RectTransform": {"size": [200, 20]}, "Image": {},
                              "Slider": {"value": 5, "maxValue": 10, "fill": "fill", "handle": "knob"}},
      "children": {"fill": {"components": {"RectTransform": {}}}, "knob": {"components": {"RectTransform": {}}}}})");
  std::vector<float> heard;
  Slider& slider = canvas.Find("slider")->Require<Slider>();
  slider.onValueChanged.Connect([&](float value) { heard.push_back(value); });
  canvas.Find("toggle")->Require<Toggle>().onValueChanged.Connect(
      [&](bool on) { heard.push_back(on); });
  EXPECT_EQ(slider.fill->Size(), Vec2(100, 20));

  Tap(*canvas.Find("toggle"));
  Press(kMiddle + Vec2(50, 0));
  Lift({1100, 0});
  // The toggle's false is stored as 0. The slider spans 468 to 668, so pressing at 618 gives three
  // quarters of 10. Dragging on far past its end still counts but stops at the maximum.
  EXPECT_THAT(heard, testing::ElementsAre(0, 7.5f, 10));
  EXPECT_FALSE(canvas.Find("toggle/tick")->Active());
  EXPECT_EQ(slider.handle->Owner().Position(), kMiddle + Vec2(100, 0));
}

class Scrolling : public testing::Test {
 protected:
  float Offset() const { return scroll.content->AnchoredPosition().y; }

  // Declared before scroll, which is looked up in it; members are initialised in this order. The
  // content is 800 taller than the view, so that is the largest offset.
  SceneObject& canvas = MakeCanvas(R"(
    "view": {"components": {"RectTransform": {"size": [200, 200]}, "ScrollRect": {}},
      "children": {"content": {"components": {"RectTransform": {"anchor": "stretch-top", "size": [0, 1000]},
                                              "Image": {}, "Button": {}}}}})");
  ScrollRect& scroll = canvas.Find("view")->Require<ScrollRect>();
};

TEST_F(Scrolling, AShakyTapClicksADragCoastsAndTheClippedPartIsOutOfReach) {
  int clicks = 0;
  CountClicks(scroll.content->Owner(), clicks);
  Press(kMiddle);
  // Six pixels are too few for a drag, so this is still a click and nothing scrolls.
  Lift(kMiddle + Vec2(0, 6));
  // The content reaches this far down, but the view ends 100 below its middle and clips it.
  Tap(kMiddle - Vec2(0, 150));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Offset(), 0);

  // Game time stands still, so the coasting below has to run on real time.
  Time::SetScale(0);
  DragFinger(kMiddle - Vec2(0, 50), kMiddle + Vec2(0, 50));
  // The finger travels 100, but the first 10 are used up before the drag begins.
  EXPECT_NEAR(Offset(), 90, 0.01f);
  Lift(kMiddle + Vec2(0, 50));
  RunSeconds(0.2);
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(Offset(), 150);

  Press(kMiddle);
  // A finger put down stops the coasting, and the content has to stay where it was caught.
  const float caught = Offset();
  RunSeconds(0.2);
  EXPECT_EQ(Offset(), caught);
}

TEST_F(Scrolling, SpringsBackFromItsEndsAndNoticesEveryMoveOnce) {
  DragFinger(kMiddle, kMiddle - Vec2(0, 300));
  // Pulled beyond its start, the content follows the finger only in part, less than 150 of the
  // 300.
  EXPECT_THAT(Offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
  Lift(kMiddle - Vec2(0, 300));
  RunSeconds(1.5);
  EXPECT_NEAR(Offset(), 0, 1e-3f);

  std::vector<float> heard;
  // Connected after the spring has come to rest, so its moves are not among those heard.
  scroll.onValueChanged.Connect([&](Vec2 position) { heard.push_back(position.y); });
  Input::ReportWheel({{0, -100}, kMiddle});
  RunFrames(3);
  // The wheel asks for more than there is and ends at the bottom, where the normalized position is
  // 0. For 0.75 the offset is a quarter of 800.
  EXPECT_NEAR(Offset(), 800, 1e-3f);
  scroll.SetNormalizedPosition({0, 0.75f});
  RunFrames(3);
  EXPECT_NEAR(Offset(), 200, 1e-3f);
  // Three frames ran after each move, yet each was reported once.
  EXPECT_THAT(heard, testing::ElementsAre(testing::FloatNear(0, 1e-5f), testing::FloatEq(0.75f)));

  // Content that is shorter than the view has nowhere to scroll, so the offset must return to 0.
  scroll.content->SetHeight(50);
  RunSeconds(1.5);
  EXPECT_NEAR(Offset(), 0, 1e-3f);
}

}  // namespace
}  // namespace moonleaf
