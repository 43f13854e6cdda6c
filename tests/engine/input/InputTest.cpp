/*
 * Feeds raw key, stick and finger reports to the static Input and checks what the game sees of
 * them. Reports are gathered until BeginFrame, which turns them into the state of one frame, so a
 * query before it still shows the old state.
 */
#include "engine/input/Input.h"

#include <gmock/gmock.h>

namespace moonleaf {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(Input, ATapBetweenTwoFramesLastsOneFrame) {
  for (const bool down : {true, false}) {
    Input::ReportKey(Key::Space, down);
    Input::ReportKey(Key::Left, down);
  }
  EXPECT_FALSE(Input::GetButtonDown("Jump"));
  for (const bool seen : {true, false}) {
    Input::BeginFrame();
    EXPECT_EQ(Input::GetButtonDown("Jump"), seen);
    EXPECT_EQ(Input::GetButton("Jump"), seen);
    EXPECT_EQ(Input::GetAxis("Horizontal"), seen ? -1 : 0);
  }
}

TEST(Input, KeyRepeatIsNoNewPressAndDevicesAddUp) {
  for (const bool first : {true, false}) {
    Input::ReportKey(Key::Space, true);
    Input::BeginFrame();
    // The second report of a held key must not count as a press.
    EXPECT_EQ(Input::GetButtonDown("Jump"), first);
  }
  for (const Key key : {Key::D, Key::Right, Key::Up, Key::S}) Input::ReportKey(key, true);
  Input::ReportStick({1, 0.1f});
  Input::BeginFrame();
  // Two keys and the stick all push right, yet the axis stops at 1. Vertically Up and S cancel
  // out, and the stick's slight 0.1 is ignored.
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
  EXPECT_EQ(Input::GetAxis("Vertical"), 0);
  EXPECT_THROW(Input::GetAxis("Jump"), std::invalid_argument);
}

TEST(Input, FingersKeepTheirOrderWithinAFrame) {
  using enum Touch::Phase;
  // Raising a finger that was never down leaves no touch, and neither does the second press of
  // finger 1.
  Input::ReportFinger(Input::kMouseFinger, {9, 9}, false);
  Input::ReportFinger(0, {1, 1}, true);
  Input::ReportFinger(1, {5, 5}, true);
  Input::ReportFinger(1, {5, 5}, true);
  // Finger 0 is raised away from where it was pressed, so a Move to the new place comes before the
  // Up.
  Input::ReportFinger(0, {2, 2}, false);
  Input::BeginFrame();
  EXPECT_THAT(Input::Touches(),
              ElementsAre(FieldsAre(0, Down, Vec2(1)), FieldsAre(1, Down, Vec2(5)),
                          FieldsAre(0, Move, Vec2(2)), FieldsAre(0, Up, Vec2(2))));
  Input::BeginFrame();
  EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
}  // namespace moonleaf
