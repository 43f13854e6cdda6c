// The body, moving platforms and being put into the ground.
#include "battle/movement/MovementScene.h"

namespace moonleaf::test {
namespace {

using BodyAndPlatforms = MovementScene;

TEST_F(BodyAndPlatforms, HandsItsVelocityToTheBodyAndTakesItBack) {
  fsm.SetVelocity({3, 4});
  fsm.SetEnabled(false);
  EXPECT_FALSE(body.isKinematic);
  EXPECT_EQ(body.velocity, Vec2(3, 4));
  // Written straight to the body, as physics would do while the movement is switched off.
  body.velocity = {1, 2};
  fsm.SetEnabled(true);
  EXPECT_TRUE(body.isKinematic);
  EXPECT_EQ(fsm.velocity(), Vec2(1, 2));
}

TEST_F(BodyAndPlatforms, APlatformCarriesWhoStandsOnItUnlessItFallsTooFast) {
  for (const bool oneWay : {false, true}) {
    BoxCollider& block = AddPlank(-20, 20, 50);
    block.oneWay = oneWay;
    MovingPlatform& platform = Mobilise(block);
    const int& contacts = Count(platform.onFsmContact);
    PutAt({0, 50 + kGap});
    // Sideways, rising and falling at 12, which is still slower than the creature's own limit of
    // 16.
    for (const Vec2& velocity : {Vec2{3, 0}, Vec2{-2, 6}, Vec2{1, -12}}) {
      // The place on the platform, which has to stay the same however the platform moves.
      const Vec2 seat = Feet() - platform.position();
      platform.SetVelocity(velocity);
      RunSteps(25);
      EXPECT_LT(Distance(Feet() - platform.position(), seat), 1e-3);
    }
    fsm.normalizedXMovement = 1;
    RunSteps(10);
    const float from = Feet().x;
    RunSteps(10);
    // Ten steps are 0.2 s, and its own 8 adds to the platform's 1: 1.8 units. Standing there all
    // the while counts as one contact.
    EXPECT_NEAR(Feet().x - from, (8 + 1) * 0.2f, 1e-3);
    EXPECT_EQ(contacts, 1);

    fsm.normalizedXMovement = 0;
    // Faster than the creature can fall, so the platform leaves it behind and it drops at its own
    // 16.
    platform.SetVelocity({0, -20});
    RunSteps(2);
    EXPECT_FALSE(fsm.connectedPlatform());
    EXPECT_EQ(fsm.velocity().y, -16);
    block.Owner().DestroyNow();
  }
}

TEST_F(BodyAndPlatforms, APlatformCarriesWhoClingsToItAndPushesWhoIsInItsWay) {
  MovingPlatform& platform = Mobilise(AddBlock({{0.32f, 0.1f}, {2, 20}}));
  PutAt({0, 10});
  fsm.normalizedXMovement = 1;
  StepsUntil(State::WallSticking);
  const Vec2 from = Feet();
  platform.SetVelocity({4, 0});
  RunSteps(25);
  EXPECT_LT(Distance(Feet(), from + Vec2{2, 0}), 1e-3);

  fsm.normalizedXMovement = 0;
  platform.SetVelocity({-4, 0});
  RunSteps(100);
  // The face was carried from 0.32 to 2.32, and two seconds at -4 take it to -5.68. The body is
  // pushed along 0.32 ahead of it, to -6.
  EXPECT_NEAR(Feet().x, -6, 1e-3);
  EXPECT_NEAR(Feet().y, kGap, kGap);
}

TEST_F(BodyAndPlatforms, WhoIsPutIntoTheGroundComesOutOnTheNearSide) {
  AddBlock({{5, 0}, {7, 9}});
  PutAt({0, -0.45f});
  EXPECT_LT(Distance(Feet(), {0, kGap}), kGap);
  PutAt({5, 4});
  // The block begins at 5 and the body is 0.3 wide to each side, so the nearer way out ends at
  // 4.7.
  EXPECT_NEAR(Feet().x, 4.7f - kGap, kGap);
  // Sunk into the floor and the block at once, it has to come out of both.
  PutAt({4.9f, -0.2f});
  EXPECT_LT(Distance(Feet(), {4.7f, 0}), 0.1f);
}

}  // namespace
}  // namespace moonleaf::test
