// Walls, corners, dashes and freezing.
#include "battle/movement/MovementScene.h"

namespace moonleaf::test {
namespace {

using WallsAndDash = MovementScene;

TEST_F(WallsAndDash, SticksToAWallOnceThenSlides) {
  FallAlongWall(1, 15);
  StepsUntil(State::WallSticking);
  const float height = Feet().y;
  // The hold lasts a second, 50 steps, and ends in the step after it.
  EXPECT_EQ(StepsUntil(State::WallSliding), 51);
  EXPECT_EQ(Feet().y, height);
  RunSteps(160);
  EXPECT_EQ(fsm.velocity(), Vec2(0, -5));

  fsm.normalizedXMovement = 0;
  RunSteps(1);
  EXPECT_TRUE(fsm.IsFalling());
  fsm.normalizedXMovement = 1;
  // Letting go ends the hold, so leaning on the wall again earns a new one.
  EXPECT_EQ(StepsUntil(State::WallSticking), 6);
}

TEST_F(WallsAndDash, JumpsOffAWallAndIgnoresInputForAMoment) {
  FallAlongWall(-1, 10);
  Vec2 away;
  fsm.onWallJump.Connect([&](Vec2 direction) { away = direction; });
  StepsUntil(State::WallSticking);
  fsm.Jump();
  RunSteps(1);
  EXPECT_EQ(away, kRight);
  const float speed = fsm.velocity().x;
  // The take-off speed for a height of 1.5 under four times 9.81 is about 10.85. At 70 degrees,
  // 3.71 of it points away from the wall.
  EXPECT_NEAR(speed, std::sqrt(2 * 1.5f * 4 * 9.81f) * Direction(70).x, 1e-4);
  // The creature is still steered toward the wall, yet its speed stays untouched for ten steps,
  // 0.2 s.
  EXPECT_EQ(StepsUntil([&] { return fsm.velocity().x != speed; }), 11);
}

TEST_F(WallsAndDash, HangsAtACornerThenSlidesOrJumpsStraightUp) {
  // Low enough to touch the wall and high enough for the hands to reach its top edge at 20.
  FallAlongWall(1, 19.3f);
  StepsUntil(State::OnCorner);
  EXPECT_EQ(StepsUntil(State::WallSliding), 51);

  fsm.normalizedXMovement = 0;
  RunSteps(10);
  PutAt({0, 19.3f});
  fsm.normalizedXMovement = 1;
  StepsUntil(State::OnCorner);
  const int& cornerJumps = Count(fsm.onCornerJump);
  fsm.Jump();
  RunSteps(5);
  EXPECT_EQ(cornerJumps, 1);
  // Unlike a wall jump it goes straight up, even with the steering held toward the wall.
  EXPECT_EQ(fsm.velocity().x, 0);

  fsm.normalizedXMovement = 0;
  RunSteps(10);
  PutAt({0, 19.3f});
  fsm.normalizedXMovement = 1;
  StepsUntil(State::OnCorner);
  // The corner is looked at again while hanging, so a change of the surroundings ends the hold in
  // the next step.
  AddBlock({{0.32f, 20}, {1.32f, 21}});  // on top of the wall, where the hands were
  RunSteps(1);
  EXPECT_TRUE(fsm.IsFalling());
}

TEST_F(WallsAndDash, DashesItsDistanceAlongEveryCurve) {
  for (int curve = 0; curve < kEaseCount; ++curve) {
    fsm.dashEasingFunction = Ease{curve};
    PutAt({0, kGap});
    fsm.ForceDash(kLeft);
    RunSteps(5);
    // Five steps are half the dash, so the way made is 3 units times the curve's value at 0.5. The
    // other half takes five more steps on whichever curve.
    EXPECT_NEAR(Feet().x, -3 * Eased(Ease{curve}, 0.5f), 1e-4) << curve;
    EXPECT_EQ(StepsUntil(State::OnGround), 5) << curve;
    EXPECT_NEAR(Feet().x, -3, 1e-4) << curve;
    // The speed comes from the curve, and a steep one must not leave the creature with an absurd
    // velocity.
    EXPECT_LT(Length(fsm.velocity()), 200) << curve;
  }
}

TEST_F(WallsAndDash, ADashStopsAtAWallLastsItsTimeAndCoolsDown) {
  // Just 0.01 thick, while a step of the dash may cover far more, so testing end points alone
  // would miss it.
  AddBlock({{1.3f, 0}, {1.31f, 5}});
  const int& dashes = Count(fsm.onDash);
  fsm.Dash();
  RunSteps(9);
  EXPECT_NEAR(Feet().x, 1 - kGap, kGap);
  EXPECT_NEAR(fsm.distanceDashed(), 1 - kGap, 0.03);
  // The plan runs on to 0.99 of the 3 units after nine steps, although the wall has held the
  // creature at about 1.
  EXPECT_NEAR(fsm.dashDistanceCalculated(), 2.97f, 1e-4);
  RunSteps(1);
  // Asked for during the cooldown. The count at the end shows that it is neither carried out nor
  // kept for later.
  fsm.Dash();
  EXPECT_EQ(StepsUntil([&] { return fsm.canDash(); }), 39);
  RunSteps(1);
  EXPECT_EQ(dashes, 1);
}

TEST_F(WallsAndDash, FreezingAndItsOwnTimeScaleHoldAJump) {
  fsm.Jump();
  RunSteps(3);
  const Vec2 at = Feet();
  const int& ends = Count(fsm.onJumpEnd);
  fsm.SetFrozen(true);
  RunSteps(5);
  EXPECT_EQ(fsm.state(), State::Frozen);
  fsm.SetFrozen(false);
  fsm.SetTimeScale(0);
  // Repeated on purpose: stopping twice must not lose the speed of the jump, which still reaches
  // its full height of 3 afterwards.
  fsm.SetTimeScale(0);
  RunSteps(5);
  EXPECT_EQ(Feet(), at);
  // A jump that is held has not ended, so the hook stays silent.
  EXPECT_EQ(ends, 0);
  fsm.SetTimeScale(0.5f);
  StepsUntil(State::Falling);
  EXPECT_NEAR(Feet().y, 3, 0.2);
}

// A web that waits for the ground freezes it from the landing hook, in the middle of a step.
TEST_F(WallsAndDash, AFreezeFromAHookStopsItWhereItIs) {
  // Different heights make the landing fall at different points within a step, each with another
  // remainder that must not be used up.
  for (const float height : {0.6f, 1.0f, 1.7f}) {
    PutAt({0, height});
    fsm.normalizedXMovement = 1;
    Vec2 frozenAt;
    const auto freeze = [&] {
      frozenAt = Feet();
      fsm.SetFrozen(true);
    };
    const int hook = fsm.onGround.Connect(freeze);
    StepsUntil([&] { return fsm.frozen(); });
    RunSteps(3);
    EXPECT_EQ(Feet(), frozenAt) << height;
    EXPECT_EQ(fsm.state(), State::Frozen);
    // The hook refers to frozenAt of this round, which is gone in the next, so it has to be taken
    // off first.
    fsm.onGround.Disconnect(hook);
    fsm.SetFrozen(false);
  }
}

}  // namespace
}  // namespace moonleaf::test
