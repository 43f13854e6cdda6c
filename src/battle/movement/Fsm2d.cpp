// The physics step, the states and the areas.
#include "battle/movement/Fsm2d.h"

#include "battle/globals/MovementConstants.h"
#include "battle/movement/MovingPlatform.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {

// Takes the body's velocity over and makes it kinematic, so that this class alone moves the
// object. OnDisable hands both back.
void Fsm2d::OnEnable() {
  if (RigidBody* body = Owner().Get<RigidBody>()) {
    _velocity = std::exchange(body->velocity, {});
    _wasKinematic = std::exchange(body->isKinematic, true);
  }
}

void Fsm2d::OnDisable() {
  if (RigidBody* body = Owner().Get<RigidBody>()) {
    body->velocity = _velocity;
    body->isKinematic = _wasKinematic;
  }
}

// A creature frozen before its start gets Falling as its saved state, and so falls once it thaws.
void Fsm2d::OnStart() {
  (_frozen ? _frozenState : _state) = State::Falling;
  _ladderZone = LadderZone::Bottom;
  _previousLoc = Box().Center();
}

BoxCollider& Fsm2d::collider() const {
  if (!_collider2D) _collider2D = Owner().Require<BoxCollider>();
  return *_collider2D;
}

void Fsm2d::OnStep() {
  // The counters stand still as well, so no cooldown runs out during a freeze or a stop of time.
  if (_frozen || _timeScale == 0) return;
  for (int* counter : Counters()) --*counter;
  UpdateProperties();
  float time = Time::kStep;
  // An obstacle that leaves 0.005 seconds unused gives the next sub-step that much to move in;
  // what remains after numOfIterations is dropped. A hook can freeze the creature midway, hence
  // the test in the loop.
  for (int i = 0; i < numOfIterations && time > 0 && !_frozen; ++i) time = UpdateFsm(time);
  EscapeFromGround();
  UpdateLadderZone();
}

void Fsm2d::UpdateProperties() {
  _collisionMask = staticEnvLayerMask | movingPlatformLayerMask;
  // The cosine is worked out again only when the angle has changed. At 60 degrees it is 0.5, and
  // IsWalkable accepts normals whose y is at least that.
  if (std::exchange(_currentSlopeDegreeAllowed, angleAllowedForMoving) != angleAllowedForMoving) {
    _dotAllowedForSlopes = Direction(angleAllowedForMoving).x;
  }
}

// One sub-step. Returns the time that an obstacle kept it from using.
float Fsm2d::UpdateFsm(float time) {
  _currentDeltaTime = time;
  // A box that differs from the one the last sub-step left was moved or resized from elsewhere, so
  // the known contacts no longer hold.
  if (Box() != _prevColliderBounds) {
    EscapeFromGround();
    UpdateState(true);
  }
  if (UpdateMovingPlatform()) UpdateState(true);
  UpdateVelocity();
  const float unused = Move();
  HandleFalling();
  UpdateState(!movingPlatformLayerMask.Empty());
  _prevColliderBounds = Box();
  return unused;
}

void Fsm2d::UpdateState(bool forceCheck) {
  if (_dashing.dashingFrames <= 0) EndDash();
  UpdateSurroundings(forceCheck);
  // A dash only adds up its distance here; landing, wall and slope handling wait until it is over.
  if (IsDashing()) {
    _dashing.distanceDashed +=
        Distance(std::exchange(_previousLoc, Box().Center()), Box().Center());
    return;
  }

  CheckWallInteractionValidity();
  // Raised before the state changes, so handlers still find the creature falling.
  if (HasFlag(CollidedSurface::Ground) && isFallingAll()) onLanded();
  AttachToMovingPlatforms();
  UpdateInformationFromMovement();
  HandleWallTiming();
  if (!IsInAir()) _jumping.numAirJumps = 0;
  if (HasFlag(CollidedSurface::Ceiling)) _velocity.y = std::min(_velocity.y, 0.0f);

  if (IsGrounded()) {
    // Only walking and slipping turn into a fall when the ground is lost; jumps and wall states
    // are not ended here.
    SettleOnGround();
  } else if (IsOnGround() || IsSlipping()) {
    ChangeState(State::Falling);
  }
  if (_movingPlatform.platform) _movingPlatform.previousPos = _movingPlatform.platform->position();
  SetLastJumpType();
}

void Fsm2d::SettleOnGround() {
  const Vec2 downhill = DownSlopeDir();
  if (IsForceSlipping() && !IsZero(_velocity) && Sign(_velocity.x) == Sign(downhill.x)) {
    // Keeps the part of the velocity along the slope: (1, -2) on a downhill of (0.6, -0.8) has a
    // dot product of 2.2 and becomes (1.32, -1.76).
    _velocity = Project(_velocity, downhill);
    ChangeState(State::Slipping);
  } else {
    ChangeState(State::OnGround);
    // Done after the hooks of ChangeState, so a velocity set by them is flattened too.
    _velocity = _onSlope ? Project(_velocity, downhill) : Vec2{_velocity.x, 0};
  }
}

// Each test reads the state anew, because a hook may have changed it. A hook may also have frozen
// the creature, which keeps its state then until it thaws.
void Fsm2d::ChangeState(State newState) {
  if (newState == _state || _frozen) return;
  if (IsSlipping()) onSlippingEnd();
  if (IsJumping()) onJumpEnd();
  if (IsDashing()) onDashEnd();
  if (IsOnFreedomArea()) onFreedomAreaing();

  // The hooks above run in the old state, those below in the new one with prevState already set,
  // unless a hook changes the state itself.
  prevState = std::exchange(_state, newState);

  if (IsSlipping()) onSlipping();
  if (IsJumping() && _jumping.numAirJumps == 0) onJump();
  if (IsDashing()) onDash();
  if (IsOnGround()) onGround();
  if (IsWallSticking()) onWallStick();
  if (IsWallSliding()) onWallSliding();
  if (isFallingAll()) onFallingAll();
  if (IsOnFreedomArea()) onFreedomAreaend();
}

void Fsm2d::SetFrozen(bool frozen) {
  // Without this return a second freeze would save Frozen as the state to go back to.
  if (std::exchange(_frozen, frozen) == frozen) return;
  if (frozen) _frozenState = _state;
  _state = frozen ? State::Frozen : _frozenState;
}

void Fsm2d::SetTimeScale(float scale) {
  // Remembers the last scale that was not zero, so that counters can be converted after a stop: 10
  // frames left at scale 1 become 20 at 0.5, even with a 0 in between.
  if (_timeScale != 0) _savedTimeScale = _timeScale;
  _timeScale = std::max(scale, 0.0f);
  if (_timeScale == 0) return;
  for (int* counter : Counters()) {
    // One that has run out stays so, and far from the end of its range.
    *counter = *counter < 0 ? -1 : RoundToInt(*counter * _savedTimeScale / _timeScale);
  }
}

// A counter missing from this list would neither run down in OnStep nor be rescaled by
// SetTimeScale.
std::array<int*, 10> Fsm2d::Counters() {
  return {&_dashing.cooldownFrames, &_dashing.gravityEnabledFrames,
          &_dashing.dashingFrames,  &_wallInfo.cornerHangFrames,
          &_wallInfo.stickFrames,   &_wallInfo.wallInteractionCooldownFrames,
          &_ignoreMovementFrames,   &_jumping.jumpGraceFrames,
          &_jumping.timeToldFrames, &_jumping.allowExtraFrames};
}

int Fsm2d::GetFrameCount(float time) const {
  // While time is stopped the saved scale stands in, which avoids a division by zero and matches
  // what SetTimeScale later converts from.
  const float scale = _timeScale != 0 ? _timeScale : _savedTimeScale;
  return RoundToInt(MovementConstants::GetFrameCount(std::max(time, 0.0f)) / scale);
}

// During a dash the stored velocity is left out, so a value given to SetVelocity does not show
// here until the dash ends.
Vec2 Fsm2d::velocity() const { return IsDashing() ? _dashing.dashDir * DashSpeed() : _velocity; }

void Fsm2d::SetFacing() {
  // Without any movement the creature keeps facing as it did.
  if (normalizedXMovement != 0) facingLeft = normalizedXMovement < 0;
}

bool Fsm2d::IsStatic(const SceneObject& object) const {
  return staticEnvLayerMask.Has(object.Layer());
}

bool Fsm2d::IsMovingPlatform(const SceneObject& object) const {
  return movingPlatformLayerMask.Has(object.Layer());
}

void Fsm2d::FreedomAreaExit() {
  // Leaving the freedom area ends the ladder too, whereas LadderAreaExit leaves the freedom area
  // in force.
  _inArea &= ~(CollidedArea::FreedomArea | CollidedArea::Ladder);
  if (IsUserHandled()) FreedomStateExit();
}

void Fsm2d::FreedomStateEnter() {
  _velocity = {};
  _ignoreGravity = true;
  ChangeState(State::FreedomState);
}

void Fsm2d::FreedomStateExit() {
  _ignoreGravity = false;
  ChangeState(State::Falling);
}

void Fsm2d::LadderAreaEnter(const Bounds& area, float topHeight, float bottomHeight) {
  _inArea |= CollidedArea::FreedomArea | CollidedArea::Ladder;
  _ladderArea = area;
  // On a ladder from y 0 to 10, a topHeight of 2 makes the top zone 8 to 10, and a bottomHeight of
  // 1 the bottom zone 0 to 1.
  _ladderTopArea = {{area.min.x, area.max.y - topHeight}, area.max};
  _ladderBottomArea = {area.min, {area.max.x, area.min.y + bottomHeight}};
}

void Fsm2d::LadderAreaExit() {
  _inArea &= ~CollidedArea::Ladder;
  _ladderArea = _ladderTopArea = _ladderBottomArea = {};
}

void Fsm2d::UpdateLadderZone() {
  const Vec2 center = Box().Center();
  // The bottom wins where the zones overlap. Outside all of them the last zone stays.
  if (_ladderBottomArea.Contains(center)) {
    _ladderZone = LadderZone::Bottom;
  } else if (_ladderTopArea.Contains(center)) {
    _ladderZone = LadderZone::Top;
  } else if (_ladderArea.Contains(center)) {
    _ladderZone = LadderZone::Middle;
  }
}

void Fsm2d::SetRestrictedArea(const Bounds& box, bool disableTop) {
  _restrictedAreaBL = box.min;
  _restrictedAreaTR = {box.max.x, disableTop ? kInfinity : box.max.y};
}

void Fsm2d::EnableRestrictedArea() {
  // With no box set there is nothing to hold the creature in, so SetRestrictedArea has to come
  // first.
  if (_restrictedAreaBL != Vec2(-kInfinity) || _restrictedAreaTR != Vec2(kInfinity)) {
    _inArea |= CollidedArea::Restricted;
  }
}

// Resets only the corners; the flag is taken back by DisableRestrictedArea.
void Fsm2d::ClearRestrictedArea() {
  _restrictedAreaBL = Vec2(-kInfinity);
  _restrictedAreaTR = Vec2(kInfinity);
}

}  // namespace moonleaf
