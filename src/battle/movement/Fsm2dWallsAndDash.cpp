// Hanging at corners, sticking to walls and sliding down them; and the dash.
#include "battle/movement/Fsm2d.h"

namespace moonleaf {

// Corner, stick and slide are tried in that order, and the first two return, so a step that begins
// a hang does not slide as well. A cooldown of 0 still blocks; only a negative count lets the wall
// be taken.
void Fsm2d::HandleWallEntry() {
  if (IsJumping() || _wallInfo.wallInteractionCooldownFrames >= 0) return;
  if (HasFlag(CollidedSurface::Ground)) return;

  if (_isValidWallInteraction && _velocity.y <= 0 && PressingIntoWall()) {
    if (enableCornerGrabs && _wallInfo.canHangAgain && CheckIfAtCorner()) {
      _wallInfo.cornerHangFrames = GetFrameCount(cornerGrabDuration);
      return HangOnWall(State::OnCorner);
    }
    if (enableWallSticks && _wallInfo.canHangAgain) {
      _wallInfo.stickFrames = GetFrameCount(wallSticksDuration);
      return HangOnWall(State::WallSticking);
    }
    if (enableWallSlides && !IsOnCorner() && !IsWallSticking() && !IsGrounded()) {
      ChangeState(State::WallSliding);
    }
  }
  // A slide that began just above gets its first change of speed in this same step.
  if (IsWallSliding()) SlideDownWall();
}

// Once for each contact: the next hang needs the wall to be let go of first.
void Fsm2d::HangOnWall(State state) {
  _wallInfo.canHangAgain = false;
  _velocity = {};
  ChangeState(state);
}

// With a wallSlideSpeed of 5 and a timeToWallSlideSpeed of 3, the speed changes by 5/3 each
// second, so a slide from rest takes 3 seconds to reach -5. A faster fall is braked at the same
// rate.
void Fsm2d::SlideDownWall() {
  const float change =
      timeToWallSlideSpeed > 0 ? wallSlideSpeed / timeToWallSlideSpeed * DeltaTime() : kMaxFloat;
  _velocity = {0, MoveTowards(_velocity.y, -wallSlideSpeed, change)};
}

void Fsm2d::HandleWallTiming() {
  if (PressingIntoWall()) {
    // A corner hang also needs its corner to be there still; sticking asks only for a valid wall.
    if (IsOnCorner()) EndHangWhenDue(CheckIfAtCorner(), _wallInfo.cornerHangFrames);
    if (IsWallSticking()) EndHangWhenDue(true, _wallInfo.stickFrames);
  } else {
    // The exchange starts the cooldown just once, on the first step without pressing after a hang.
    // Restarted on later steps, it could not run out.
    if (!std::exchange(_wallInfo.canHangAgain, true)) {
      _wallInfo.wallInteractionCooldownFrames = GetFrameCount(wallInteractionCooldown);
    }
    if (IsOnWall()) ChangeState(State::Falling);
  }

  // Neither slipping on nor a jump that has yet to clear the probe's reach is a landing.
  const bool slipsOn = IsSlipping() && IsForceSlipping();
  const bool takesOff = IsJumping() && Dot(_velocity, _collidedNormals[DIRECTION_DOWN]) > NEAR_ZERO;
  if (!HasFlag(CollidedSurface::Ground) || slipsOn || takesOff) return;
  if (IsWallSliding() || _ignoreGravity) _velocity.y = 0;
  ChangeState(State::OnGround);
}

// Losing hold comes before running out of time, and leads to falling even where slides are
// enabled.
void Fsm2d::EndHangWhenDue(bool hasHold, int framesLeft) {
  if (!_isValidWallInteraction || !hasHold) {
    ChangeState(State::Falling);
  } else if (framesLeft < 0) {
    ChangeState(enableWallSlides ? State::WallSliding : State::Falling);
  }
}

// This only notes the request for StartDashIfAsked. The reset drops a direction left by an earlier
// request, so that facing decides.
void Fsm2d::Dash() {
  _dashing.pressed = true;
  _dashing.askedDir.reset();
}

void Fsm2d::Dash(Vec2 dir) {
  _dashing.pressed = true;
  _dashing.askedDir = dir;
}

void Fsm2d::ForceDash() {
  Dash();
  _dashing.force = true;
}

void Fsm2d::ForceDash(Vec2 dir) {
  Dash(dir);
  _dashing.force = true;
}

void Fsm2d::StartDashIfAsked() {
  // The exchange stands first so that a press is spent even when no dash can start. A forced
  // request instead stays until a dash begins.
  const bool asked = std::exchange(_dashing.pressed, false) && canDash() && !IsDashing();
  if (!enableDashes || !(asked || _dashing.force)) return;
  SetFacing();
  _dashing.dashDir = _dashing.askedDir.value_or(facingLeft ? kLeft : kRight);
  _dashing.distanceDashed = _dashing.distanceCalculated = 0;
  // With 10 steps, 9 remain after the first, whose progress is 1 - 9/10 = 0.1; at 0 remaining it
  // is 1.
  _dashing.dashingFrames = DashSteps() - 1;
  _dashing.force = false;
  _previousLoc = Box().Center();
  ChangeState(State::Dashing);
}

void Fsm2d::MoveDash() {
  const float distance = dashDistance * Eased(dashEasingFunction, DashProgress());
  _velocity = velocity();
  MovePosition(Box().Center() + _dashing.dashDir * (distance - _dashing.distanceCalculated));
  _dashing.distanceCalculated = distance;
}

void Fsm2d::EndDash() {
  if (!IsDashing()) return;
  _dashing.cooldownFrames = GetFrameCount(dashCooldown);
  _dashing.gravityEnabledFrames = GetFrameCount(endDashNoGravityDuration);
  _dashing.pressed = false;
  _velocity = velocity();
  ChangeState(IsGrounded() ? State::OnGround : State::Falling);
}

// At least one step, since progress and speed divide by this.
int Fsm2d::DashSteps() const { return std::max(1, GetFrameCount(dashDuration)); }

float Fsm2d::DashProgress() const {
  return 1 - static_cast<float>(_dashing.dashingFrames) / static_cast<float>(DashSteps());
}

// Slope is distance share per share of time: a slope of 1 over 3 units in 0.2 seconds makes 15
// units per second.
float Fsm2d::DashSpeed() const {
  const float progress = DashProgress();
  float slope = EasedSlope(dashEasingFunction, progress);
  // Where the curve stands upright, the pace of the last step stands in.
  if (!std::isfinite(slope)) {
    const float step = 1.0f / DashSteps();
    slope =
        (Eased(dashEasingFunction, progress) - Eased(dashEasingFunction, progress - step)) / step;
  }
  return Ratio(dashDistance * slope, dashDuration);
}

}  // namespace moonleaf
