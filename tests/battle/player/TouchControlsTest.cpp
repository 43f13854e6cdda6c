#include "battle/player/TouchControls.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "support/Interface.h"

namespace moonleaf {
namespace {

using namespace test;

constexpr Vec2 kHome{150, 150};
constexpr Vec2 kOnJump{1080, 60};

class TouchControls : public testing::Test {
 protected:
  SceneObject& canvas = MakeCanvas(R"(
    "joy": {"components": {"RectTransform": {"anchor": "bottom-left", "size": [500, 400]}, "EmptyImage": {},
        "CanvasGroup": {}, "JoystickEx": {"displayRect": ".", "cg": ".", "background": "ring", "handle": "ring/knob"}},
      "children": {"ring": {
        "components": {"RectTransform": {"anchor": "bottom-left", "pivot": [0.5, 0.5], "position": [150, 150], "size": [160, 160]}},
        "children": {"knob": {"components": {"RectTransform": {}}}}}}},
    "jump": {"components": {"RectTransform": {"anchor": "bottom-right"}, "CanvasGroup": {},
                            "JumpButton": {"nornal": "up", "press": "down", "cg": "."}},
      "children": {"up": {"components": {"RectTransform": {"anchor": "bottom-right", "size": [120, 120]}, "Image": {}}},
                   "down": {"active": false, "components": {"Image": {}}}}})");
  JoystickEx& stick = *canvas.GetBelow<JoystickEx>();
  JumpButton& jump = *canvas.GetBelow<JumpButton>();
};

TEST_F(TouchControls, TwoFingersRunAndJumpAtOnce) {
  Press({250, 200}, 0);
  EXPECT_EQ(stick.background->AnchoredPosition(), Vec2(250, 200));
  EXPECT_EQ(stick.Horizontal(), 0);

  Input::ReportFinger(0, {210, 200}, true);
  Press(kOnJump, 1);
  EXPECT_EQ(stick.Horizontal(), -0.5f);
  EXPECT_TRUE(jump.pressHeld && jump.press->Owner().Active() && !jump.nornal->Owner().Active());

  Press({400, 100}, 2);  // A third finger does not take the stick over.
  Lift({420, 100}, 2);
  Lift({600, 600}, 1);
  EXPECT_FALSE(jump.pressHeld);
  EXPECT_EQ(stick.Horizontal(), -0.5f);

  Press({250, 639}, 0);
  EXPECT_EQ(stick.Vertical(), 1);
  EXPECT_EQ(stick.handle->AnchoredPosition(), Vec2(0, 80));
  Lift({250, 639}, 0);
  EXPECT_EQ(stick.Vertical(), 0);
  EXPECT_EQ(stick.background->AnchoredPosition(), kHome);
}

TEST_F(TouchControls, APressAtTheEdgeAlreadyTiltsOnAnyScreen) {
  Screen::Resize(2272, 1280);
  RunFrames(1);
  Press({1000, 400});
  EXPECT_EQ(stick.background->AnchoredPosition(), Vec2(420, 200));
  EXPECT_EQ(stick.Horizontal(), 1);

  canvas.SetActive(false);
  EXPECT_EQ(stick.Horizontal(), 0);
}

TEST_F(TouchControls, TheShortestPressIsReportedOnceButNotWhileHidden) {
  Input::ReportFinger(0, kOnJump, true);
  Lift(kOnJump);
  EXPECT_TRUE(jump.isPressDown());
  EXPECT_FALSE(jump.isPressDown());

  jump.HideSelf();
  stick.HideSelf();
  Tap(kOnJump);
  Press({500, 200});
  EXPECT_FALSE(jump.isPressDown());
  EXPECT_EQ(stick.Horizontal(), 0);

  jump.ShowSelf();
  Press(kOnJump, 1);
  EXPECT_TRUE(jump.isPressDown());
}

}  // namespace
}  // namespace moonleaf
