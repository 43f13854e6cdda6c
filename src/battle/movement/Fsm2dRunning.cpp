// From the intent to a velocity: on the ground, on slopes and in the air.
#include "battle/movement/Fsm2d.h"

namespace moonleaf {
namespace {

// A rate of change with no time or distance to act in acts at once, yet is a finite number.
float Rate(float amount, float span) {
  // The finite bound matters because RateOnSlope may multiply the result by zero, and infinity
  // times zero is NaN.
  return span > 0 ? std::clamp(amount / span, -kMaxFloat, kMaxFloat) : Sign(amount) * kMaxFloat;
}

// From v² = 2ad: stopping from speed 6 within 1.5 units takes a rate of 36 / 3 = 12.
float BrakingRate(float speed, float stopDistance) { return Rate(speed * speed, 2 * stopDistance); }

// Faster than the target, in the direction of the input.
bool Exceeds(float speed, float target, float input) {
  return input > 0 ? speed > 0 && speed > target : speed < 0 && speed < target;
}

}  // namespace

// The order matters: slipping adds to what the input produced, and a take-off comes after both so
// that its speed replaces theirs. A dash bypasses all of it.
void Fsm2d::UpdateVelocity() {
  StartDashIfAsked();
  if (IsDashing()) return;
  SetFacing();
  ApplyMovement();
  ApplySlipping();
  HandlePreJumping();
  HandleWallEntry();
}

void Fsm2d::ApplyMovement() {
  // Leaves the velocity of a recent wall or corner jump alone until its frames have run out.
  if (_ignoreMovementFrames >= 0) return;
  if (IsUserHandled() && IsOnLadder()) {
    _velocity = Vec2{normalizedXMovement, normalizedYMovement} * ladderSpeed;
  } else if (normalizedXMovement == 0) {
    if (_velocity.x != 0) Brake();
  } else if (!IsGrounded()) {
    if (changeDirectionInAir) SteerInAir();
  } else if (IsForceSlipping() && !IsDownhill(GetMovementDir(normalizedXMovement))) {
    // No foothold to run up on: only its momentum carries it.
    _velocity = GetMovementDir(_velocity.x) * Length(_velocity);
    return;
  } else {
    RunOnGround();
  }
  StopAtObstacles();
}

void Fsm2d::Brake() {
  if (!IsGrounded()) {
    _velocity.x = Decelerate(_velocity.x, BrakingRate(airSpeed, airStopDistance), 0);
  } else if (!IsSlipping()) {
    float rate = BrakingRate(groundSpeed, groundStopDistance);
    // With no stopping distance the creature halts at once, whatever the slope.
    if (changeSpeedOnSlopes && groundStopDistance > 0) {
      rate = RateOnSlope(rate, GetMovementDir(_velocity.x).y > 0);
    }
    // Braking works on one signed speed along the ground, which is then turned back into a vector,
    // so the creature stays on the slope while it slows.
    const float speed = Decelerate(GetSpeedAndMaxSpeedOnGround().speed, rate, 0);
    _velocity = GetMovementDir(speed) * std::abs(speed);
  }
}

void Fsm2d::RunOnGround() {
  const float input = normalizedXMovement;
  const Vec2 direction = GetMovementDir(input);
  auto [speed, cap] = GetSpeedAndMaxSpeedOnGround();
  const float target = input * cap;
  if (timeToGroundSpeed <= 0) {
    // Covers both running too fast and running against the input. With rate 12, a step of 0.1 and
    // target 6, a speed of 8 drops to 6.8, and -4 rises to -2.8.
    speed = target;
  } else if (Exceeds(speed, target, input) || speed * input < 0) {
    const float rate = BrakingRate(cap, groundStopDistance);
    speed =
        Decelerate(speed, changeSpeedOnSlopes ? RateOnSlope(rate, direction.y > 0) : rate, target);
  } else {
    speed =
        Accelerate(speed, RateOnSlope(Rate(target, timeToGroundSpeed), direction.y < 0), target);
  }
  _velocity = GetMovementDir(speed) * std::abs(speed);
}

void Fsm2d::SteerInAir() {
  const float target = normalizedXMovement * airSpeed;
  if (timeToAirSpeed <= 0) {
    _velocity.x = target;
  } else if (Exceeds(_velocity.x, target, normalizedXMovement)) {
    // Only excess speed is braked. Turning round in the air goes through the other branch, at the
    // normal acceleration.
    _velocity.x = Decelerate(_velocity.x, BrakingRate(airSpeed, airStopDistance), target);
  } else {
    _velocity.x = Accelerate(_velocity.x, Rate(target, timeToAirSpeed), target);
  }
}

void Fsm2d::StopAtObstacles() {
  // The normal must be exactly horizontal, so a slanted face that was reported as a wall does not
  // stop the run.
  const bool intoLeftWall = HasFlag(CollidedSurface::LeftWall) && _velocity.x < 0 &&
                            _collidedNormals[DIRECTION_LEFT] == kRight;
  const bool intoRightWall = HasFlag(CollidedSurface::RightWall) && _velocity.x > 0 &&
                             _collidedNormals[DIRECTION_RIGHT] == kLeft;
  if (intoLeftWall || intoRightWall) _velocity.x = 0;

  // The product is negative when the creature heads into the slope that BlockAtSteepSlope refused:
  // normal x -0.8 and speed 3 give -2.4. With no refused slope it is zero.
  const bool intoSteepSlope = _disallowedSlopeNormal.x * _velocity.x < 0;
  if (intoSteepSlope && IsGrounded() && Length(_velocity) < minimumSpeedToMoveUpSlipperySlope) {
    _velocity = {};
  }
}

void Fsm2d::ApplySlipping() {
  if (!IsForceSlipping()) return;
  const Vec2 downhill = DownSlopeDir();
  // The sine of the slope's angle. For the normal (0.8, 0.6) it is 0.8, so a gravity of 10 pulls
  // with 8 along the slope and a terminal speed of 20 becomes a limit of 16.
  const float steepness = -downhill.y;
  _velocity += downhill * (std::abs(Gravity()) * steepness * DeltaTime());
  const float limit = TerminalSpeed() * steepness;
  if (IsDownhill(GetMovementDir(_velocity.x)) && Length(_velocity) > limit) {
    _velocity = Normalized(_velocity) * limit;
  }
}

// The direction along the ground, for a speed that is positive to the right.
Vec2 Fsm2d::GetMovementDir(float speed) const {
  if (speed == 0) speed = normalizedXMovement;
  // A walkable slope in front counts before the box stands on it, so the first step already points
  // up the slope.
  const bool slopeAhead =
      HasFlag(facingLeft ? CollidedSurface::SlopeLeft : CollidedSurface::SlopeRight) &&
      IsWalkable(_slopeNormal);
  if (!_onSlope && !slopeAhead) return {Sign(speed), 0};
  const float rise = std::abs(_slopeNormal.x);
  // The normal turned by a right angle. For (-0.6, 0.8), moving right gives (0.8, 0.6), uphill,
  // and moving left gives (-0.8, -0.6).
  return {Sign(speed) * _slopeNormal.y, speed * _slopeNormal.x > 0 ? -rise : rise};
}

Fsm2d::GroundSpeed Fsm2d::GetSpeedAndMaxSpeedOnGround() const {
  if (!_onSlope) return {_velocity.x, groundSpeed};
  const float speed = Length(_velocity) * Sign(_velocity.x);
  const Vec2 direction = GetMovementDir(_velocity.x);
  // Sliding down a steep slope is bounded by the terminal speed, not by the running speed.
  if (IsForceSlipping() && IsDownhill(direction)) {
    return {speed, TerminalSpeed() * (changeSpeedOnSlopes ? -DownSlopeDir().y : 1)};
  }
  if (!changeSpeedOnSlopes) return {speed, groundSpeed};
  // With multiplier 1 and a direction of (0.8, 0.6), a ground speed of 10 becomes 8 uphill and 12
  // downhill.
  const float share = speedMultiplierOnSlope * std::abs(direction.x);
  return {speed, groundSpeed * (direction.y > 0 ? share : 2 - share)};
}

// A slope helps to brake uphill and to speed up downhill, and hinders the opposite.
float Fsm2d::RateOnSlope(float rate, bool helped) const {
  if (!_onSlope) return rate;
  // With multiplier 1 and a normal y of 0.8 the factor is 0.2, so a rate of 12 becomes 60 when
  // helped and 2.4 when hindered.
  const float factor = speedMultiplierOnSlope * (1 - _slopeNormal.y);
  return helped ? Rate(rate, factor) : rate * factor;
}

// The sign of the acceleration tells on which side the limit lies. A speed already past the limit
// would snap to it, so callers send that case to Decelerate.
float Fsm2d::Accelerate(float speed, float acceleration, float limit) const {
  speed += acceleration * DeltaTime();
  return acceleration > 0 ? std::min(speed, limit) : std::max(speed, limit);
}

// Takes a positive rate for either direction. The limit may lie beyond zero, so a reversing run
// can pass through it, but a speed of exactly zero stays zero.
float Fsm2d::Decelerate(float speed, float deceleration, float limit) const {
  if (speed < 0) return std::min(speed + deceleration * DeltaTime(), limit);
  if (speed > 0) return std::max(speed - deceleration * DeltaTime(), limit);
  return 0;
}

}  // namespace moonleaf
