/*
 * Predicts the hero's movement frame by frame, without touching the scene. Observe fills a state
 * from the real hero, and Play then runs a move on a copy of it through Step. Within a step the
 * jump comes first, then steering, the ride on moving ground, the way across, and rising or
 * sinking; the later parts rely on the support and velocity that the earlier ones leave. The
 * support is an index into the terrain's pieces, or kAirborne, so a state is valid just for the
 * terrain it was made with.
 */
#include "bot/HeroModel.h"

#include "battle/creature/Player.h"
#include "battle/globals/Globals.h"
#include "battle/movement/Fsm2d.h"
#include "battle/player/PlayerController.h"
#include "battle/scene/Tutorial.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf::bot {
namespace {

using enum Piece::Kind;

constexpr float kGap = 0.02f;        // that the hero keeps from all surfaces
constexpr float kSlopeStep = 0.12f;  // the most that it climbs in a frame
constexpr float kStickDepth = 0.3f;  // ground this far below keeps it walking
constexpr float kDropDepth = 0.08f;
constexpr Vec2 kFloatShare{0.8f, 0.25f};  // of the floating speed, in the middle of the screen
// Three seconds, which bounds the simulation of a fall that meets no ground.
constexpr int kLongestMove = 180;

bool IsAbreast(const Piece& piece, const Bounds& body) {
  // Strict on both sides, so a body that just touches a piece's edge is not above or below it.
  return body.min.x < piece.home.max.x && piece.home.min.x < body.max.x;
}

}  // namespace

Abilities Abilities::Of(const Player& hero) {
  const Fsm2d& fsm = *hero.fsm;
  const auto& controls = hero.Owner().Require<PlayerController>();
  return {
      .size = fsm.collider().Size() * glm::abs(hero.Owner().LocalScale()),
      .groundSpeed = fsm.groundSpeed,
      .airSpeed = fsm.airSpeed,
      .floatSpeed = fsm.ladderSpeed,
      .acceleration = fsm.airSpeed / std::max(fsm.timeToAirSpeed, kFrame),
      .gravity = -Physics::kGravity.y * fsm.gravityMultiplier,
      .fallSpeed = fsm.fallSpeed,
      .tapSpeed = controls.tappingJumpVelocity,
      .tapTime = controls.tappingJumpTime,
      .holdSpeed = controls.holdJumpVelocity,
      .pushTime = controls.tappingJumpTime + controls.allJumpTime,
      .jumps = fsm.numOfAirJumps + (Globals::gameScene->tutorial.hasAirJump ? 1 : 0),
  };
}

Bounds HeroModel::BodyAt(Vec2 feet) const {
  const float half = can_.size.x / 2;
  return {{feet.x - half, feet.y}, {feet.x + half, feet.y + can_.size.y}};
}

void HeroModel::Observe(const Player& hero, HeroState& state) const {
  const Fsm2d& fsm = *hero.fsm;
  const Bounds box = fsm.Box();
  state.feet = {box.Center().x, box.min.y};
  state.velocity = fsm.velocity();
  state.jumpsUsed = hero.curJumpNum;
  state.support = fsm.IsUserHandled() ? WindAt(state.feet) : HeroState::kAirborne;
  // Sink is used here to find the piece underfoot, and it also sets the feet at the usual gap. The
  // clock and the state of the jump key are not read from the hero, so the caller has to carry
  // them from frame to frame.
  if (fsm.IsOnGround() && !fsm.IsUserHandled()) Sink(state, kSlopeStep, kSlopeStep);
}

HeroState HeroModel::Play(HeroState state, const Move& move, int frame,
                          std::vector<Vec2>* trail) const {
  do {
    Step(state, move.KeysAt(frame));
    // Plays at least one frame. A move of 20 frames that ends in the air goes on until the hero
    // has support or frame 180 is reached.
    if (trail) trail->push_back(state.feet);
  } while (++frame < move.length ||
           (state.support == HeroState::kAirborne && frame < kLongestMove));
  return state;
}

void HeroModel::Step(HeroState& state, Keys keys) const {
  const bool isPushed = PushJump(state, keys.jump);
  Steer(state, keys);
  const bool stands = state.support != HeroState::kAirborne && !IsOn(state, Wind);
  if (stands) {
    const Piece& ground = terrain_.pieces[state.support];
    // Ground that moves takes the hero along by its shift over this frame. This must precede the
    // advance of the clock, after which the collisions see the pieces in their new places.
    state.feet += ground.ShiftAt(state.time + kFrame) - ground.ShiftAt(state.time);
  }
  state.time += kFrame;
  // Noted now because Sink overwrites the support.
  const bool floats = IsOn(state, Wind);
  MoveAcross(state);
  if (state.velocity.y > 0) {
    Rise(state);
  } else {
    // Standing, it looks 0.3 down, so that walking down a slope does not become a fall. In the air
    // it looks as far as it falls in the frame: 0.1 at a speed of 6.
    Sink(state, stands ? kStickDepth : -state.velocity.y * kFrame, 2 * kGap);
  }
  if (state.support == HeroState::kAirborne && !isPushed) {
    state.velocity.y = std::max(state.velocity.y - can_.gravity * kFrame, -can_.fallSpeed);
  }
  // A hero that is jumping or still rising passes through wind without being caught; one that
  // already floats goes on to find out whether it has left.
  if (!floats && (isPushed || state.velocity.y > 0)) return;
  const int wind = WindAt(state.feet);
  if (floats || wind != HeroState::kAirborne) state.support = wind;
  if (wind != HeroState::kAirborne) state.jumpsUsed = 0;
}

// As the hero's controls do it.
bool HeroModel::PushJump(HeroState& state, bool isKeyDown) const {
  const bool pushes =
      isKeyDown ? state.pushed <= can_.pushTime : state.pushed > 0 && state.pushed < can_.tapTime;
  // If the key is held past the end, the clock stays there, and no second jump starts until it is
  // released.
  if (pushes || !isKeyDown) state.pushed = pushes ? state.pushed + kFrame : 0;
  if (!std::exchange(state.isJumpKeyDown, isKeyDown) && isKeyDown) {
    state.isJumpLocked = false;
    // With two jumps allowed, the one from the ground counts 1, a press in the air 2, and a third
    // press makes 3 and is refused below.
    state.jumpsUsed = state.support == HeroState::kAirborne ? state.jumpsUsed + 1 : 1;
  }
  if (!pushes || state.isJumpLocked || state.jumpsUsed > can_.jumps) return false;
  // The clock already includes this frame, hence the extra kFrame.
  state.velocity.y = state.pushed > can_.tapTime + kFrame ? can_.holdSpeed : can_.tapSpeed;
  state.support = HeroState::kAirborne;
  return true;
}

void HeroModel::Steer(HeroState& state, Keys keys) const {
  if (IsOn(state, Wind)) {
    state.velocity = Vec2(keys.horizontal, keys.vertical) * kFloatShare * can_.floatSpeed;
    return;
  }
  const float speed = state.support == HeroState::kAirborne ? can_.airSpeed : can_.groundSpeed;
  state.velocity.x =
      MoveTowards(state.velocity.x, keys.horizontal * speed, can_.acceleration * kFrame);
  if (keys.vertical < 0 && keys.horizontal == 0 && IsOn(state, Plank)) {
    // The feet end up 0.08 below their place on the plank. That is more than the 0.04 that Sink
    // accepts above them, so it does not put them straight back.
    state.feet.y -= kDropDepth;
    state.support = HeroState::kAirborne;
  }
}

void HeroModel::MoveAcross(HeroState& state) const {
  if (state.velocity.x == 0) return;
  const bool isOnSlope = IsOn(state, Solid) && terrain_.pieces[state.support].IsSlope();
  Vec2 goal = state.feet + kRight * (state.velocity.x * kFrame);
  for (const Piece& piece : terrain_.pieces) {
    if (piece.kind != Solid) continue;
    // Moving the body back by the piece's shift lets it be compared with the piece's home
    // position.
    const Bounds body = BodyAt(goal - piece.ShiftAt(state.time));
    if (!IsAbreast(piece, body) || body.max.y <= piece.home.min.y) continue;
    const float step = piece.TopBetween(body.min.x, body.max.x) - body.min.y;
    if (step <= 0) continue;
    // A rise is walked up if it is at most 0.12 and a slope is involved. Between flat pieces even
    // a ledge of 0.05 stops the hero, and the feet stay where they were.
    if (step > kSlopeStep || !(isOnSlope || piece.IsSlope())) {
      state.velocity.x = 0;
      return;
    }
    goal.y += step + kGap;
  }
  state.feet = goal;
}

void HeroModel::Rise(HeroState& state) const {
  float height = state.velocity.y * kFrame;
  for (const Piece& piece : terrain_.pieces) {
    if (piece.kind != Solid) continue;
    const Bounds body = BodyAt(state.feet - piece.ShiftAt(state.time));
    const float headroom = piece.home.min.y - body.max.y - kGap;
    // A ceiling 0.05 above the head leaves 0.03 of headroom, which cuts a rise of 0.1 short. One
    // that the head is already well inside is ignored, or it would push the hero down.
    if (!IsAbreast(piece, body) || headroom < -2 * kGap || headroom > height) continue;
    height = headroom;
    state.velocity.y = 0;
  }
  state.feet.y += height;
}

// Lands on the highest ground from `lift` above the feet to `depth` below, or else falls.
void HeroModel::Sink(HeroState& state, float depth, float lift) const {
  const bool wasAirborne = state.support == HeroState::kAirborne;
  state.support = HeroState::kAirborne;
  for (const Piece& piece : terrain_.pieces) {
    if (piece.kind == Wind) continue;
    const Bounds body = BodyAt(state.feet - piece.ShiftAt(state.time));
    if (!IsAbreast(piece, body)) continue;
    const float drop = body.min.y - piece.TopBetween(body.min.x, body.max.x) - kGap;
    if (drop < -lift || drop > depth) continue;
    // Narrowing the depth makes the highest ground win. For feet at 1 and tops at 0.9 and 0.95,
    // the drops are 0.08 and 0.03, and the feet come to rest at 0.97.
    depth = drop;
    state.support = static_cast<int>(&piece - terrain_.pieces.data());
  }
  if (state.support == HeroState::kAirborne) {
    state.feet.y += state.velocity.y * kFrame;
    return;
  }
  state.feet.y -= depth;
  if (wasAirborne && state.velocity.y < 0) {
    // With the key still held, the cleared clock would start a new jump on landing. The lock
    // prevents that until the key is pressed again.
    state.isJumpLocked = true;
    state.pushed = 0;
  }
  state.velocity.y = 0;
  state.jumpsUsed = 0;
}

int HeroModel::WindAt(Vec2 feet) const {
  const Bounds body = BodyAt(feet);
  for (int i = 0; i < std::ssize(terrain_.pieces); ++i) {
    // Uses the home position alone, so wind is taken to stay in place. Where several overlap, the
    // first counts.
    if (terrain_.pieces[i].kind == Wind && terrain_.pieces[i].home.Overlaps(body)) return i;
  }
  return HeroState::kAirborne;
}

bool HeroModel::IsOn(const HeroState& state, Piece::Kind kind) const {
  return state.support != HeroState::kAirborne && terrain_.pieces[state.support].kind == kind;
}

}  // namespace moonleaf::bot
