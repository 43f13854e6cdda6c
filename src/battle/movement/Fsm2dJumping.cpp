// Jump requests, the kinds of jump, and falling.
#include "battle/movement/Fsm2d.h"

namespace moonleaf {

// Only files a request. HandlePreJumping carries it out in a later velocity update and keeps
// trying while timeToldFrames has not dropped below zero.
void Fsm2d::Jump(float customHeight) {
  _jumping.pressed = _jumping.held = true;
  _jumping.timeToldFrames = GetFrameCount(jumpWindowWhenActivated);
  _jumping.height = customHeight;
}

// A height of 0 is the mark by which TakeOffSpeed uses velocityY instead of working out a speed
// from a height.
void Fsm2d::JumpEx(float velocityY) {
  Jump(0);
  _jumping.velocityY = velocityY;
}

void Fsm2d::ForceJump(float customHeight) {
  Jump(customHeight);
  _jumping.force = true;
}

void Fsm2d::ForceJumpEx(float velocityY) {
  JumpEx(velocityY);
  _jumping.force = true;
}

// Also drops a request that is still waiting, so the cut jump is not followed at once by another.
void Fsm2d::EndJump() {
  if (!IsJumping()) return;
  _jumping.pressed = false;
  _jumping.timeToldFrames = -1;
  _jumping.numAirJumps = 0;
  ChangeState(State::Falling);
}

void Fsm2d::HandlePreJumping() {
  // Settled before the take-off below, so it still describes the state the step began in.
  // HandleFalling reads it.
  _ignoreGravity = IsJumping() && _jumping.held && _jumping.allowExtraFrames > 0;
  // The exchange stands first so that the press is used up even while the frame window alone would
  // keep the request alive.
  const bool pending = std::exchange(_jumping.pressed, false) || _jumping.timeToldFrames >= 0;
  if (!pending) return;
  const float speed = TakeOffSpeed();
  if (!TakeOff(speed)) return;

  _jumping.pressed = _jumping.force = false;
  _jumping.timeToldFrames = -1;
  // The time needed to cover the extra height at take-off speed: 2 units at a speed of 10 give 0.2
  // seconds without gravity while the jump is held.
  _jumping.allowExtraFrames = GetFrameCount(Ratio(extraJumpHeight, speed));
  _jumping.SetLastValidJump(JumpState::JumpType::None);
  _amountJumpedFor = 0;
  DisconnectFromPlatform();
  ChangeState(State::Jumping);
}

// Carries out the first kind of jump that is possible, if any is.
bool Fsm2d::TakeOff(float speed) {
  using enum JumpState::JumpType;
  if (_jumping.InGrace(Normal) || IsOnGround() || IsSlipping() || _jumping.force) {
    // On a slope too steep to stand on it leaves along the normal: (0.8, 0.6) at speed 10 gives
    // (8, 6). Elsewhere the run's horizontal speed is kept.
    _velocity = IsForceSlipping() ? _slopeNormal * speed : Vec2{_velocity.x, speed};
  } else if (IsOnCorner() || _jumping.InGrace(Corner)) {
    _velocity = {0, speed * cornerJumpMultiplier};
    // ApplyMovement does nothing during these frames, so the input cannot overwrite the jump's
    // horizontal speed.
    _ignoreMovementFrames = GetFrameCount(ignoreMovementAfterJump);
    onCornerJump();
  } else if (CanJumpOffWall(LeftWall, PressingIntoLeftWall())) {
    JumpOffWall(kRight, speed);
  } else if (CanJumpOffWall(RightWall, PressingIntoRightWall())) {
    JumpOffWall(kLeft, speed);
  } else if (_jumping.numAirJumps < numOfAirJumps) {
    _velocity.y = speed;
    // An air jump straight out of a wall slide or stick is not counted against the allowance.
    if (prevState != State::WallSliding && prevState != State::WallSticking) ++_jumping.numAirJumps;
    onAirJump();
  } else {
    // The velocity is untouched here, and the request may succeed in a later step.
    return false;
  }
  return true;
}

// Within the grace no pressing is needed. Otherwise the input must push into a wall that
// CheckWallInteractionValidity accepted.
bool Fsm2d::CanJumpOffWall(JumpState::JumpType wall, bool pressing) const {
  return enableWallJumps && (_jumping.InGrace(wall) || (_isValidWallInteraction && pressing));
}

void Fsm2d::JumpOffWall(Vec2 away, float speed) {
  _velocity = Direction(wallJumpAngle) * Vec2{away.x, 1} * (speed * wallJumpMultiplier);
  _ignoreMovementFrames = GetFrameCount(ignoreMovementAfterJump);
  _jumping.numAirJumps = 0;
  onWallJump(away);
}

float Fsm2d::TakeOffSpeed() const {
  if (_jumping.height == 0) return _jumping.velocityY;
  // From v² = 2gh: height 5 under a gravity of -10 with multiplier 1 gives the root of 100, so 10.
  // The lower bound of zero keeps a negative height from yielding NaN.
  return std::sqrt(std::max(0.0f, -2 * _jumping.height * gravityMultiplier * Physics::kGravity.y));
}

void Fsm2d::JumpState::SetLastValidJump(JumpType type) {
  lastValidJump = type;
  if (type == JumpType::None) {
    jumpGraceFrames = -1;
  } else {
    jumpTypeChanged = true;
  }
}

// A kind is recorded in every step that it holds, so its grace runs from the moment it ends.
void Fsm2d::SetLastJumpType() {
  using enum JumpState::JumpType;
  if (IsOnGround()) {
    _jumping.SetLastValidJump(Normal);
  } else if (enableWallJumps && PressingIntoWall()) {
    _jumping.SetLastValidJump(PressingIntoLeftWall() ? LeftWall : RightWall);
  } else if (!enableWallJumps && IsOnCorner()) {
    _jumping.SetLastValidJump(Corner);
  }
  if (std::exchange(_jumping.jumpTypeChanged, false)) {
    _jumping.jumpGraceFrames = GetFrameCount(jumpWindowWhenFalling);
  }
}

float Fsm2d::Gravity() const {
  return Physics::kGravity.y * (fallFast ? fastFallGravityMultiplier : gravityMultiplier);
}

void Fsm2d::HandleFalling() {
  if (_ignoreGravity || !IsInAir()) return;
  if (fallFast || _dashing.gravityEnabledFrames < 0) {
    const float limit = -TerminalSpeed();
    if (_velocity.y == limit) return;
    // Above the limit gravity pulls down to it. A creature already falling faster is slowed
    // towards it instead: with limit -10, -14 becomes -12 when gravity times the step is 2.
    _velocity.y = _velocity.y > limit ? Accelerate(_velocity.y, Gravity(), limit)
                                      : Decelerate(_velocity.y, std::abs(Gravity()), limit);
  }
  if (_velocity.y <= 0) ChangeState(fallFast ? State::FallingFast : State::Falling);
}

// Measures from _previousLoc, which MovePosition sets, so it has to run after the move and before
// the next one overwrites that point.
void Fsm2d::UpdateInformationFromMovement() {
  const float height = std::abs(Box().Center().y - _previousLoc.y);
  _amountFallen = isFallingAll() ? _amountFallen + height : 0;
  if (isFallingAll()) {
    const bool fast = IsFallingFast() && _velocity.y <= -fallSpeed;
    _amountFastFallen = fast ? _amountFastFallen + height : 0;
  } else if (IsJumping() && _velocity.y <= 0) {
    ChangeState(State::Falling);
  } else if (IsJumping()) {
    _amountJumpedFor += height;
  }
}

}  // namespace moonleaf
