/*
 * Runs a creature through a closed room on long random input and checks after each step that it is
 * still finite, inside the room and out of the ground. Play owns the loop: Fumble may change the
 * input, the caller's meddle runs, one step is simulated, then the checks and NoteProgress read
 * the result. The tests add moving platforms or zeroed tunables, and read the counters only after
 * Play has filled them. One generator, dice_, serves input and tunables alike, so a draw added
 * anywhere shifts the later ones.
 */
#include <set>

#include "battle/movement/MovementScene.h"
#include "engine/core/Random.h"

namespace moonleaf::test {
namespace {

// Random input finds the way out of any nook in fewer steps than this.
constexpr int kStuck = 1000;

// A closed room that holds every kind of surface.
class RandomInput : public MovementScene {
 protected:
  RandomInput() {
    AddWallsAround(room_);
    // Gentle and steep slopes, a notch and a step, in one concave outline.
    AddOutline({{2, 0},
                {12, 0},
                {12, 4},
                {10.5f, 1},
                {9, 1},
                {9, 1.3f},
                {8, 2.5f},
                {7.3f, 0.6f},
                {6.5f, 2},
                {5.5f, 2}});
    AddOutline({{-12, 10}, {-12, 0.5f}, {-11, 6}, {-8, 10}});  // an overhang down to a wedge
    AddBlock({{-6, 0}, {-5, 2}});
    AddBlock({{-6, 2}, {-5, 3.5f}});      // a seam in a wall
    // With the wall's face at x = -5 this leaves 0.62 for a box 0.6 wide.
    AddBlock({{-4.38f, 1}, {-4.3f, 4}});  // a shaft hardly wider than the box
    // The gap above the floor is 0.82 for a box 0.8 high.
    AddBlock({{-9, 0.82f}, {-7, 1}});     // a tunnel hardly higher
    AddBlock({{3, 5}, {6, 5.3f}}).Owner().SetRotation(20);
    ObjectAt({8, 7}, kGroundLayer).Add<CircleCollider>().SetRadius(0.8f);
    AddPlank(-3, 1, 1.5f);
    AddPlank(-2, 4, 3);
    AddPlank(-9, -5, 6).Owner().SetRotation(-15);
  }

  // Called by a test rather than the constructor, so that the other tests keep a room without
  // moving ground.
  void AddPlatforms() {
    const auto shuttle = [&](Collider& block, Vec2 travel) {
      block.Owner().Add<PlatformShuttle>().travel = travel;
      Mobilise(block);
    };
    shuttle(AddPlank(-2, 0, 0.3f), {0, 9.4f});
    // It starts 0.1 above the floor and its top ends at 0.5 + 9.3 = 9.8 under a ceiling at 10;
    // neither gap has room for a box 0.8 high.
    shuttle(AddBlock({{0, 0.1f}, {1.5f, 0.5f}}), {0, 9.3f});  // squeezes at both ends
    shuttle(AddBlock({{6, 4.5f}, {7, 6}}), {4.8f, 0});
  }

  // One roll decides at most one change. At least 369 of the 400 values change nothing, so an
  // input lasts long enough to carry the creature somewhere: a new whole direction comes about
  // once in 33 steps, a jump once in 50.
  void Fumble() {
    const int roll = dice_.Range(0, 400);
    // Whole numbers give left, rest or right; the float call below gives the partial tilts.
    if (roll < 12) fsm.normalizedXMovement = dice_.Range(-1, 2);
    if (roll == 12) fsm.normalizedXMovement = dice_.Range(-1.0f, 1.0f);
    if (roll >= 20 && roll < 28) fsm.Jump();
    if (roll == 28) fsm.ForceJumpEx(dice_.Roll(0.2f) ? 0 : dice_.Range(-5.0f, 25.0f));
    if (roll == 29) fsm.EndJump();
    if (roll == 30) fsm.SetJumpingHeld(false);
    if (roll == 31) fsm.Dash();
    if (roll == 32) fsm.ForceDash(Direction(dice_.Range(0.0f, 360.0f)));
    if (roll == 33) fsm.dashEasingFunction = Ease{dice_.Range(0, kEaseCount)};
    if (roll == 34) fsm.fallFast = dice_.Roll(0.2f);
    if (roll == 35) fsm.enableOneWayPlatforms = fsm.oneWayPlatformsAreWalls = dice_.Roll(0.8f);
    if (roll == 36) fsm.normalizedYMovement = dice_.Range(-1.0f, 1.0f);
    if (roll == 37 && dice_.Roll(0.3f)) {
      fsm.LadderAreaEnter(room_, 0, 0);
      fsm.FreedomStateEnter();
    }
  }

  // `meddle` runs before each step. Returns how many of the room's square units were visited.
  template <class Meddle>
  int Play(int steps, Meddle meddle) {
    std::set<std::pair<int, int>> visited;
    // Stops at the first step that fails, so the log names that step and not thousands that follow
    // from it.
    for (int step = 0; step < steps && !HasFailure(); ++step) {
      Fumble();
      meddle();
      RunSteps(1);
      const Bounds at = fsm.Box();
      // A sweep of no length is an overlap test. The box is shrunk by a hair because merely
      // touching a floor or wall is allowed.
      const Sweep spot = Sweep::Box(at.Center(), at.Size() - 1e-4f, {}, 0);
      EXPECT_TRUE(std::isfinite(LengthSquared(fsm.velocity()))) << step;
      EXPECT_TRUE(room_.Contains(at.Center())) << step;
      EXPECT_FALSE(Physics::CastThroughPlatforms(spot, kGround | fsm.movingPlatformLayerMask))
          << "step " << step << " at " << Feet().x << ", " << Feet().y;
      NoteProgress();
      // Rounding down keeps the cells on both sides of zero apart: -0.5 falls in cell -1 and 0.5
      // in cell 0.
      visited.emplace(FloorToInt(at.Center().x), FloorToInt(at.Center().y));
      states_.insert(fsm.state());
    }
    return visited.size();
  }

  // The count restarts once the feet are over 0.5 from the last noted place. That place moves only
  // then, so pacing to and fro within the radius still counts as being stuck, while a slow drift
  // in one direction does not.
  void NoteProgress() {
    if (Distance(Feet(), lastPlace_) > 0.5f) lastPlace_ = Feet(), stepsInPlace_ = 0;
    longestInPlace_ = std::max(longestInPlace_, ++stepsInPlace_);
  }

  const Bounds room_{{-12, 0}, {12, 10}};
  Random dice_{5};
  std::set<State> states_;
  Vec2 lastPlace_;
  int stepsInPlace_ = 0;
  int longestInPlace_ = 0;
};

// The room measures 24 by 10, so more than 200 of its 240 unit squares must be visited.
TEST_F(RandomInput, NeverEndsInTheGroundOrOutsideTheRoom) {
  EXPECT_GT(Play(200'000, [] {}), 200);
  EXPECT_LT(longestInPlace_, kStuck);
  EXPECT_EQ(states_.size(), 10u);  // all but Frozen
}

TEST_F(RandomInput, NorAmongMovingPlatforms) {
  AddPlatforms();
  EXPECT_GT(Play(200'000, [] {}), 200);
  EXPECT_LT(longestInPlace_, kStuck);
}

// Play's own checks are the whole test here: with speeds of zero the creature may rightly stay
// where it is, so neither the squares visited nor the time in one place is judged.
TEST_F(RandomInput, NorWithTunablesOfZero) {
  using T = MovementTunables;
  const std::array tunables{&T::groundSpeed,
                            &T::timeToGroundSpeed,
                            &T::groundStopDistance,
                            &T::airSpeed,
                            &T::timeToAirSpeed,
                            &T::airStopDistance,
                            &T::speedMultiplierOnSlope,
                            &T::fallSpeed,
                            &T::gravityMultiplier,
                            &T::jumpHeight,
                            &T::extraJumpHeight,
                            &T::wallSlideSpeed,
                            &T::timeToWallSlideSpeed,
                            &T::dashDistance,
                            &T::dashDuration,
                            &T::angleAllowedForMoving};
  const T defaults;
  Play(100'000, [&] {
    // About one step in a hundred redraws all 16 tunables, each zero with a chance of 0.3, so some
    // five are zero together and the mixture keeps changing.
    if (!dice_.Roll(0.01f)) return;
    for (const auto tunable : tunables) fsm.*tunable = dice_.Roll(0.3f) ? 0 : defaults.*tunable;
  });
}

}  // namespace
}  // namespace moonleaf::test
