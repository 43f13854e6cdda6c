/*
 * Puts fingers on the joystick and the jump button and checks that each control follows its own
 * finger, wherever that finger goes, until it is lifted. Most tests use a small canvas written out
 * below, whose sizes give the expected numbers; the last one enters a real battle and moves the
 * hero with the same gestures. Fingers are told apart by their number, so a press must be lifted
 * with the number it was made with.
 */
#include "battle/player/TouchControls.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "support/Interface.h"
#include "support/Run.h"

namespace moonleaf {
namespace {

using namespace test;

// The ring's position in the canvas below; the two must agree.
constexpr Vec2 kHome{150, 150};
constexpr Vec2 kOnJump{1080, 60};

// The stick and the button are looked up in the canvas while the members are initialised, so
// canvas must stay declared before them.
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

// The ring jumps to where the finger lands, which is therefore the centre. Its radius is 80, so a
// finger 40 to the left reads -40 / 80 = -0.5.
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
  // The lift is far from the button, yet it releases it, because finger 1 is the one that pressed
  // it.
  Lift({600, 600}, 1);
  EXPECT_FALSE(jump.pressHeld);
  EXPECT_EQ(stick.Horizontal(), -0.5f);

  // The finger is 439 above the ring's centre, far past the radius, so the tilt stops at 1 and the
  // handle at 80.
  Press({250, 639}, 0);
  EXPECT_EQ(stick.Vertical(), 1);
  EXPECT_EQ(stick.handle->AnchoredPosition(), Vec2(0, 80));
  Lift({250, 639}, 0);
  EXPECT_EQ(stick.Vertical(), 0);
  EXPECT_EQ(stick.background->AnchoredPosition(), kHome);
}

// The screen is twice the canvas, so the press lands at (500, 200), on the right edge of the
// stick's area. The ring is held inside at 500 - 80 = 420, which leaves the finger a full radius
// to its right.
TEST_F(TouchControls, APressAtTheEdgeAlreadyTiltsOnAnyScreen) {
  Screen::Resize(2272, 1280);
  RunFrames(1);
  Press({1000, 400});
  EXPECT_EQ(stick.background->AnchoredPosition(), Vec2(420, 200));
  EXPECT_EQ(stick.Horizontal(), 1);

  // Hiding the canvas has to end the tilt by itself, as no lift is reported here.
  canvas.SetActive(false);
  EXPECT_EQ(stick.Horizontal(), 0);
}

TEST_F(TouchControls, TheShortestPressIsReportedOnceButNotWhileHidden) {
  // Down and up come one after the other, so the press must be remembered until someone asks.
  // Asking uses it up, hence the second answer is false.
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
  // The press made while hidden is still held, so another finger is used.
  Press(kOnJump, 1);
  EXPECT_TRUE(jump.isPressDown());
}

using TouchControlsInBattle = RunFixture;

TEST_F(TouchControlsInBattle, OneFingerRunsTheHeroWhileAnotherMakesItJump) {
  Enter();
  ASSERT_TRUE(RunUntil([] { return !Scene().IsCloseControl(); }));
  // Keeps monsters from ending the run while the hero is being moved.
  Hero().godTime = kMaxFloat;
  const SceneObject* joystick = World::Find("Joystick");
  const SceneObject* jumpButton = World::Find("JumpButton");
  ASSERT_TRUE(joystick && jumpButton);
  // The points are read from the scene, so the test survives a change of layout.
  const Vec2 stick = EventSystem::ScreenPointOf(*joystick->Find("ring"));
  const Vec2 button = EventSystem::ScreenPointOf(*jumpButton);
  const Vec2 start = Hero().GetPos();

  Press(stick, 0);
  DragFinger(stick, stick + Vec2{60, 0});
  RunFrames(20);
  const Vec2 running = Hero().GetPos();
  EXPECT_GT(running.x, start.x + 1);
  Press(button, 1);
  float top = running.y;
  // The stick's finger stays down throughout; the jump must gain height while the run goes on.
  for (int frame = 0; frame < 20; ++frame) {
    RunFrames(1);
    top = std::max(top, Hero().GetPos().y);
  }
  EXPECT_GT(top, running.y + 1);
  EXPECT_GT(Hero().GetPos().x, running.x + 1);

  Lift(button, 1);
  // Lifted where the drag ended.
  Lift(stick + Vec2{60, 0}, 0);
  // Time to land and come to a stop, after which the hero may hardly drift.
  RunFrames(90);
  const Vec2 rest = Hero().GetPos();
  RunFrames(30);
  EXPECT_LT(Distance(Hero().GetPos(), rest), 0.05f);
}

}  // namespace
}  // namespace moonleaf
