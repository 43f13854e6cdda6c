/*
 * Checks how the creature runs, jumps, falls, climbs slopes and passes planks. A test sets the
 * steering or asks for a jump, advances fixed steps of 0.02 s, mostly until a state is reached,
 * and compares place, speed or step count with a value worked out from the tunables. Requests take
 * effect in the following step, so the order of request, step and check matters. Hooks are counted
 * to show that an event came once, or not at all.
 */
#include "battle/movement/MovementScene.h"

namespace moonleaf::test {
namespace {

class Movement : public MovementScene {
 protected:
  // The top of a jump that has been asked for, above where it begins.
  float Rise() {
    // Has to be read before the first step of the jump. Waiting for the landing at the end lets
    // the caller ask for the next jump right away, and also means that the creature may come down
    // on something higher than its start.
    const float start = Feet().y;
    StepsUntil(State::Jumping);
    StepsUntil(State::Falling);
    const float rise = Feet().y - start;
    StepsUntil(State::OnGround);
    return rise;
  }

  // From x = 2 up to the right.
  void AddSlope(float degrees) {
    const Vec2 top = Vec2{2, 0} + Direction(degrees) * 40.0f;
    // The last edge, from the top back to the foot, is the slope. The other two close the triangle
    // below it.
    AddOutline({{2, 0}, {top.x, 0}, top});
  }
};

TEST_F(Movement, RunsUpToSpeedAndBrakesOverTheStopDistance) {
  fsm.normalizedXMovement = -1;
  // Full speed comes within five steps, 0.1 s. The limit a little below 8 keeps rounding from
  // adding a step.
  EXPECT_EQ(StepsUntil([&] { return fsm.velocity().x < -7.99f; }), 5);
  EXPECT_TRUE(fsm.facingLeft);
  fsm.normalizedXMovement = 0;
  const float from = Feet().x;
  StepsUntil([&] { return fsm.velocity().x == 0; });
  // A step at full speed covers 0.16 units, so the result may be off by half a step.
  EXPECT_NEAR(from - Feet().x, 0.333f, 0.08);
  EXPECT_NEAR(Feet().y, kGap, 1e-5);
}

TEST_F(Movement, JumpsAsHighAsAsked) {
  // A whole step at take-off speed adds about 0.11.
  const int& jumps = Count(fsm.onJump);
  const int& landings = Count(fsm.onLanded);
  fsm.Jump();
  // Letting go at once leaves the plain height of 1.5.
  fsm.SetJumpingHeld(false);
  EXPECT_NEAR(Rise(), 1.5f + 0.11f, 0.02);
  // The button counts as held again with each Jump, so this one gets the extra 1.5 without asking
  // for it.
  fsm.Jump();
  EXPECT_NEAR(Rise(), 1.5f + 1.5f, 0.2);
  fsm.Jump(0.5f);
  fsm.SetJumpingHeld(false);
  EXPECT_NEAR(Rise(), 0.5f, 0.08);
  EXPECT_EQ(jumps, 3);
  EXPECT_EQ(landings, 3);

  AddBlock({{-1, 1.5f}, {1, 2}});
  fsm.Jump();
  // The underside of the block is at 1.5 and the body is 0.8 high, with a gap kept below the feet
  // and another above the head.
  EXPECT_NEAR(Rise(), 1.5f - 0.8f - 2 * kGap, 0.021);
}

TEST_F(Movement, AirJumpsRunOutButForcedOnesDoNot) {
  const int& jumps = Count(fsm.onJump);
  const int& airJumps = Count(fsm.onAirJump);
  for (int i = 0; i < 4; ++i) {
    fsm.Jump();
    RunSteps(1);
    // The first jump is from the ground, the next two use up the air jumps, and the fourth is
    // refused.
    EXPECT_EQ(fsm.IsJumping(), i < 3);
    StepsUntil(State::Falling);
  }
  EXPECT_EQ(jumps, 1);
  EXPECT_EQ(airJumps, 2);
  // Works with no air jump left, and is not counted as one.
  fsm.ForceJumpEx(9);
  RunSteps(1);
  EXPECT_TRUE(fsm.IsJumping());
  EXPECT_EQ(airJumps, 2);
  // Ends the jump within the call, without waiting for a step.
  fsm.EndJump();
  EXPECT_TRUE(fsm.IsFalling());
}

TEST_F(Movement, TurnsWithTheBrakesOnTheGroundAndWithTheSpursInTheAir) {
  // On the ground it brakes from 8 within 0.333 units: 96 units/s², 9 steps from 8 to -8. In the
  // air it speeds up to 5 in 0.2 s: 25 units/s², 20 steps from 5 to -5.
  struct Case {
    float height, speed;
    int steps;
  };
  // From a height of 30 the turn is over before the ground comes near.
  for (const auto [height, speed, steps] : {Case{kGap, 8, 9}, Case{30, 5, 20}}) {
    PutAt({0, height});
    fsm.SetVelocity({speed, 0});
    fsm.normalizedXMovement = -1;
    EXPECT_EQ(StepsUntil([&] { return fsm.velocity().x <= -speed; }), steps) << height;
    // Nine steps of 1.92 would change the speed by 17.28 where 16 are needed, so equality shows
    // that the last step is cut off at full speed.
    EXPECT_EQ(fsm.velocity().x, -speed) << height;
  }

  // Without steering in the air only letting go changes its speed, by 5² / (2 · 2) units/s².
  fsm.changeDirectionInAir = false;
  PutAt({0, 30});
  fsm.SetVelocity({5, 0});
  RunSteps(10);
  EXPECT_EQ(fsm.velocity().x, 5);
  fsm.normalizedXMovement = 0;
  RunSteps(10);
  // The rate is 6.25, so 0.2 s take 1.25 off the 5.
  EXPECT_NEAR(fsm.velocity().x, 3.75f, 1e-4);
}

TEST_F(Movement, AJumpOffAWallGivesTheAirJumpsBack) {
  const int& airJumps = Count(fsm.onAirJump);
  const int& wallJumps = Count(fsm.onWallJump);
  const auto jumpWhenFalling = [&](int times) {
    for (int i = 0; i < times; ++i) {
      StepsUntil(State::Falling);
      fsm.Jump();
      RunSteps(1);
    }
    RunSteps(15);  // till a refused request lapses
  };
  fsm.Jump();
  RunSteps(1);
  // One request more than there are air jumps, to show that the third is refused.
  jumpWhenFalling(3);
  EXPECT_EQ(airJumps, 2);

  FallAlongWall(1, 10);
  StepsUntil(State::WallSliding);
  fsm.Jump();
  RunSteps(1);
  EXPECT_EQ(wallJumps, 1);
  // Without this the creature would steer back to the wall and might cling to it again.
  fsm.normalizedXMovement = 0;
  jumpWhenFalling(3);
  EXPECT_EQ(airJumps, 4);

  // Neither is the first air jump after letting go of a wall counted.
  FallAlongWall(1, 10);
  StepsUntil(State::WallSliding);
  fsm.normalizedXMovement = 0;
  RunSteps(15);  // beyond the grace of a wall jump
  jumpWhenFalling(4);
  // Four requests give three jumps, the free one and the two that are counted: 4 + 3 = 7. The wall
  // jumps stay at 1, so the free one was an air jump.
  EXPECT_EQ(airJumps, 7);
  EXPECT_EQ(wallJumps, 1);
}

TEST_F(Movement, AJumpWorksForAFifthOfASecondAfterTheEdge) {
  AddBlock({{-5, 0}, {0, 20}});
  // With no air jumps, a jump after the edge can come from the grace period alone.
  fsm.numOfAirJumps = 0;
  // Ten steps are 0.2 s and still in time, the eleventh is too late.
  for (const int late : {10, 11}) {
    PutAt({-1, 20 + kGap});
    fsm.normalizedXMovement = 1;
    StepsUntil(State::OnGround);
    StepsUntil(State::Falling);
    fsm.normalizedXMovement = 0;
    RunSteps(late - 2);  // besides the step off the edge and the step of the jump
    fsm.Jump();
    RunSteps(1);
    EXPECT_EQ(fsm.IsJumping(), late == 10) << late;
    RunSteps(50);
  }
}

TEST_F(Movement, AJumpAskedAFifthOfASecondBeforeLandingFollowsIt) {
  fsm.numOfAirJumps = 0;
  // However little of the step is left at the landing, the jump is a whole one.
  for (float height = 4; height < 4.4f; height += 0.005f) {
    PutAt({0, height});
    // The first fall measures how many steps there are, so that the same fall can be repeated with
    // the request a set number of steps before its end.
    const int fall = StepsUntil(State::OnGround);
    for (const int early : {9, 11}) {
      PutAt({0, height});
      RunSteps(fall - early);
      fsm.Jump();
      RunSteps(early + 2);
      ASSERT_EQ(fsm.state(), early == 9 ? State::Jumping : State::OnGround) << height;
      StepsUntil(State::OnGround);
    }
  }
}

TEST_F(Movement, FallsNoFasterThanItsTerminalSpeed) {
  PutAt({0, 60});
  RunSteps(30);
  EXPECT_EQ(fsm.velocity().y, -16);
  fsm.fallFast = true;
  RunSteps(20);
  EXPECT_EQ(fsm.velocity().y, -32);
  EXPECT_TRUE(fsm.IsFallingFast());
  // Twenty steps at the ordinary limit of 16 would cover just 6.4 units, so more than 8 needs the
  // faster fall.
  EXPECT_GT(fsm.amountFastFallen(), 8);
  StepsUntil(State::OnGround);
  // At 32 a step covers 0.64 units, and the landing must still not sink into the ground.
  EXPECT_NEAR(Feet().y, kGap, kGap);
}

TEST_F(Movement, ASlopeSlowsTheWayUpAndSpeedsTheWayDown) {
  AddSlope(30);
  for (const bool withPlatforms : {false, true}) {
    // The platform is far out of reach. The second round shows that having one in the scene
    // changes nothing on the slope.
    if (withPlatforms) Mobilise(AddBlock({{-50, 50}, {-49, 51}}));
    const int& falls = Count(fsm.onFallingAll);
    fsm.normalizedXMovement = 1;
    StepsUntil([&] { return Feet().x > 20; });
    // The slope takes about 2.8 from the 8 on the way up and adds as much on the way down.
    EXPECT_NEAR(Length(fsm.velocity()), 5.2f, 0.01);
    fsm.normalizedXMovement = -1;
    StepsUntil([&] { return Feet().x < 5; });
    EXPECT_NEAR(Length(fsm.velocity()), 10.8f, 0.01);
    StepsUntil([&] { return Feet().x < 0; });
    // Running down and over the foot of the slope must not count as falling, not even for a step.
    EXPECT_EQ(falls, 0);
  }

  fsm.normalizedXMovement = 1;
  StepsUntil([&] { return Feet().x > 5; });
  fsm.normalizedXMovement = 0;
  RunSteps(10);
  const Vec2 rest = Feet();
  RunSteps(100);
  // Exact equality, so that even the slightest creeping down shows.
  EXPECT_EQ(Feet(), rest);
}

TEST_F(Movement, ASteepSlopeStopsTheSlowAndShedsTheFast) {
  AddSlope(60);
  fsm.normalizedXMovement = 0.5f;
  RunSteps(100);
  // Too slow to climb, it stops where its side meets the foot: 2 less half the width, 0.3.
  EXPECT_NEAR(Feet().x, 1.7f, 0.06);
  EXPECT_NEAR(Feet().y, kGap, 0.06);

  const int& slips = Count(fsm.onSlipping);
  // The run-up brings it to full speed, enough to carry it some way up before it slips back.
  PutAt({-2, kGap});
  fsm.normalizedXMovement = 1;
  StepsUntil(State::Slipping);
  EXPECT_GT(Feet().y, 0.5f);
  fsm.normalizedXMovement = 0;
  RunSteps(50);
  EXPECT_TRUE(fsm.IsOnGround());
  EXPECT_LT(Feet().y, 0.06f);
  EXPECT_EQ(slips, 1);
}

TEST_F(Movement, StandsBetweenTwoSteepFacesAndCanJumpOut) {
  // The faces rise 6 units over 3, about 63 degrees, and meet at height 1. Either alone would be
  // too steep to stand on, but between them there is no way to slip.
  AddOutline({{-3, 0}, {3, 0}, {3, 7}, {0, 1}, {-3, 7}});
  PutAt({0.5f, 6});
  RunSteps(100);
  EXPECT_TRUE(fsm.IsOnGround());
  EXPECT_FALSE(fsm.onSlope());
  fsm.Jump();
  EXPECT_GT(Rise(), 2.5f);
}

TEST_F(Movement, KeepsToTheGroundDownASmallStep) {
  AddBlock({{-5, 0}, {0, 0.3f}});
  PutAt({-1, 0.3f + kGap});
  const int& falls = Count(fsm.onFallingAll);
  fsm.normalizedXMovement = 1;
  RunSteps(20);
  // It is put down on the lower ground without passing through a fall.
  EXPECT_NEAR(Feet().y, kGap, 1e-4);
  EXPECT_EQ(falls, 0);
}

TEST_F(Movement, PassesPlanksFromBelowAndFromTheSideAndDropsThroughThem) {
  AddPlank(-1, 1, 1.2f);
  AddPlank(2, 3, 0.5f);
  fsm.Jump();
  // Called for its wait, not its result: it returns once the creature has landed, here on the
  // plank.
  Rise();
  EXPECT_NEAR(Feet().y, 1.2f + kGap, kGap);
  EXPECT_TRUE(fsm.IsOneWay());

  // Both have to be off, or the plank would still hold the creature.
  fsm.enableOneWayPlatforms = fsm.oneWayPlatformsAreWalls = false;
  fsm.FreedomStateExit();
  // At this speed it is through the plank, so the planks can be switched on again without catching
  // it.
  StepsUntil([&] { return fsm.velocity().y < -2; });
  fsm.enableOneWayPlatforms = fsm.oneWayPlatformsAreWalls = true;
  StepsUntil(State::OnGround);
  EXPECT_NEAR(Feet().y, kGap, kGap);

  fsm.normalizedXMovement = 1;
  RunSteps(30);
  EXPECT_GT(Feet().x, 4);
  // The other switch stays on, so the plank now acts as a wall and stops the creature 0.3 and a
  // gap beside its end at 3.
  fsm.enableOneWayPlatforms = false;
  fsm.normalizedXMovement = -1;
  RunSteps(50);
  EXPECT_NEAR(Feet().x, 3.3f + kGap, kGap);
}

}  // namespace
}  // namespace moonleaf::test
