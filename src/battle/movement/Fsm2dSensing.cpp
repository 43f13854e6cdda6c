// What the box touches: casts with the rules of one-way platforms, the probes, slopes and walls.
#include "battle/movement/Fsm2d.h"
#include "battle/movement/MovingPlatform.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {
namespace {

// A box that is in a one-way platform by less than this still stands on it.
constexpr float CHECK_TOUCHING_TRIM = 0.015f;

using Surface = Fsm2d::CollidedSurface;

constexpr Fsm2d::Surfaces kSlopes = Surface::SlopeLeft | Surface::SlopeRight;
constexpr Fsm2d::Surfaces kWalls = Surface::LeftWall | Surface::RightWall;

}  // namespace

// Triggers never stop a cast. One-way platforms do so only if they count as walls and
// PlatformHolds agrees for this direction.
RaycastHit Fsm2d::GetClosestHit(const Sweep& sweep, bool checkWereTouching) const {
  return Physics::Cast(sweep, _collisionMask, [&](const Collider& other, const Impact&) {
    return IsSolid(other) || (!other.isTrigger && oneWayPlatformsAreWalls &&
                              PlatformHolds(other, sweep.direction, checkWereTouching));
  });
}

// With one-way rules in force, a one-way platform is never solid here, and PlatformHolds decides
// instead. EscapeFrom uses this test too, so it does not push a box out of such a platform.
bool Fsm2d::IsSolid(const Collider& other) const {
  return !other.isTrigger && (!other.oneWay || (!enableOneWayPlatforms && oneWayPlatformsAreWalls));
}

bool Fsm2d::PlatformHolds(const Collider& platform, Vec2 direction, bool checkWereTouching) const {
  const Bounds inner = Box().Grown(-CHECK_TOUCHING_TRIM);
  if (platform.Overlaps(Shape::Box(inner))) {
    // It holds only if it was the platform that moved into the box.
    const MovingPlatform* moving = checkWereTouching ? MovingPlatformOf(platform) : nullptr;
    if (!moving) return false;
    const Vec2 moved = moving->LastMove();
    // Shifting the box by the platform's last move is the same as putting the platform back. If
    // they overlap even so, the box was inside before. A platform that rose 0.2 and entered by 0.1
    // is clear of the shifted box, so it holds.
    if (platform.Overlaps(Shape::Box({inner.min + moved, inner.max + moved}))) return false;
  }
  if (SpeedThrough(platform) > NEAR_ZERO) return false;
  const bool sideways = IsZero(glm::abs(direction) - kRight);
  // Walking sideways, the creature passes through a one-way platform whose centre is higher than
  // its feet.
  return !(sideways && IsAboveFeet(platform));
}

bool Fsm2d::IsAboveFeet(const Collider& platform) const {
  return platform.GetBounds().Center().y > Box().min.y;
}

// Positive when the creature is on its way through a one-way platform.
float Fsm2d::SpeedThrough(const Collider& platform) const {
  // Measured along the platform's own up direction, so a tilted platform is passed and held
  // relative to its own top.
  const Vec2 up = platform.Owner().Up();
  if (!IsZero(_velocity)) {
    const float rising = Dot(up, velocity());
    // Falling at 5 gives -5, which lets the platform hold. If its centre is still above the feet
    // the sign flips to 5, so the creature drops on through.
    return rising < NEAR_ZERO && isFallingAll() && IsAboveFeet(platform) ? -rising : rising;
  }
  const MovingPlatform* moving = MovingPlatformOf(platform);
  // At rest, a fixed platform or the one being ridden has no speed relative to the creature and
  // therefore holds.
  if (!moving || moving == _movingPlatform.platform.Get()) return 0;
  return -Dot(up, IsZero(moving->velocity()) ? moving->LastMove() : velocity());
}

void Fsm2d::UpdateSurroundings(bool forceCheck) {
  // Taken first, because CheckSurroundings overwrites the flags and the slope data these values
  // come from.
  const bool wasOnSlope = _onSlope;
  const bool wasGrounded = IsGrounded();
  const bool wasForceSlipping = IsForceSlipping();
  const Vec2 previousNormal = _slopeNormal;

  // A creature at rest without input keeps the surfaces it found earlier, unless a check is
  // forced.
  if (forceCheck || !IsZero(velocity()) || normalizedXMovement != 0) {
    _collidingAgainst = CheckSurroundings(forceCheck);
  } else if (!IsZero(_disallowedSlopeNormal)) {
    // Puts the refused steep slope back as the current one, so that the test at the end can refuse
    // it again.
    _slopeNormal = _disallowedSlopeNormal;
    _onSlope = true;
  }
  if (IsDashing()) return;

  const bool groundBends =
      wasOnSlope ? !_onSlope || !IsZero(previousNormal - _disallowedSlopeNormal) : _onSlope;
  if (groundBends && wasGrounded && !IsZero(_velocity) && !IsJumping() &&
      HasFlag(Surface::Ground | kSlopes)) {
    // Turns the velocity along the new ground. Running at (5, 0) onto a slope with direction (0.8,
    // 0.6) gives (4, 3). Going from there onto flat ground keeps only the horizontal part, (4, 0).
    _velocity = GetMovementDir(_velocity.x) * std::abs(GetSpeedAndMaxSpeedOnGround().speed);
  }
  _disallowedSlopeNormal = {};
  // Only a steep slope newly met from firm ground is refused. One that the creature already slips
  // on is left to ApplySlipping.
  if (wasGrounded && !wasForceSlipping && IsForceSlipping()) {
    BlockAtSteepSlope(wasOnSlope, previousNormal);
  }
}

// Who is too slow to run onto a steep slope stays on the ground before it.
void Fsm2d::BlockAtSteepSlope(bool wasOnSlope, Vec2 previousNormal) {
  // Remembered so that a step at zero velocity can still tell which way the creature was heading.
  if (!IsZero(_velocity)) _previousMoveDir = Normalized(_velocity);
  const bool uphill = Dot(_previousMoveDir, DownSlopeDir()) < 0;
  if (!uphill || Length(_velocity) >= minimumSpeedToMoveUpSlipperySlope) return;
  _velocity = Project(_velocity, _slopeNormal);
  // Exchanged only after the projection, which still needs the steep normal. The old ground
  // becomes current again, and StopAtObstacles reads the refused normal.
  _disallowedSlopeNormal = std::exchange(_slopeNormal, previousNormal);
  _onSlope = wasOnSlope;
}

// Unless forced, it looks only where the creature is heading.
Fsm2d::Surfaces Fsm2d::CheckSurroundings(bool forceCheck) {
  // A zero heading passes each of the comparisons below, so a forced check probes all four sides.
  // A resting creature is taken to head where its input points.
  const Vec2 heading = forceCheck          ? Vec2{}
                       : IsZero(_velocity) ? Vec2{normalizedXMovement, 0}
                                           : _velocity;
  Surfaces found = Surface::None;
  if (heading.x <= NEAR_ZERO) found |= Probe(DIRECTION_LEFT, envCheckDistance);
  if (heading.y >= -NEAR_ZERO) found |= Probe(DIRECTION_UP, envCheckDistance);
  if (found & Surface::Ceiling) onCeiling();
  if (heading.x >= -NEAR_ZERO) found |= Probe(DIRECTION_RIGHT, envCheckDistance);
  // HasFlag still sees the previous check here, as the new surfaces are stored only after the
  // return. On a slope it looks down even while rising, since running uphill has an upward speed.
  if (heading.y <= NEAR_ZERO || _onSlope || (HasFlag(Surface::Ground) && IsJumping())) {
    found |= CheckGround(envCheckDistance, false);
    // When the ground drops away under a runner, a longer probe finds it and pulls the box down
    // onto it, so the creature does not fly off at a crest.
    if (enableSlopes && stickOnGround && found == Surface::None && (IsOnGround() || IsSlipping())) {
      found |= CheckGround(distanceToCheckToStick, true);
    }
  }
  // Cleared only now, because the conditions above still need the old value. CheckSlopes sets it
  // again.
  _onSlope = false;
  // A wall contact is enough, since a sideways probe reports the face of a slope as a wall.
  return enableSlopes && (found & (Surface::Ground | kWalls)) ? CheckSlopes(found) : found;
}

// Restores the gap to what it finds too near; with forceDistance, also to what is farther away.
Fsm2d::Surfaces Fsm2d::Probe(Side side, float distance, bool forceDistance) {
  // Both tables are indexed by Side, so their entries must keep to the order of its values.
  static constexpr Vec2 kDirections[] = {kDown, kUp, kLeft, kRight};
  static constexpr Surfaces kSurfaces[] = {Surface::Ground, Surface::Ceiling, Surface::LeftWall,
                                           Surface::RightWall};
  const Bounds box = Box();
  const RaycastHit hit = GetClosestHit({box.Center(), kDirections[side], distance, box.Extents()});
  // Written on a miss too, so PlatformAt does not find a collider that is no longer there.
  // _lastHits keeps the last real hit.
  _collidersUpAgainst[side] = hit.collider;
  _collidedNormals[side] = hit.normal;
  if (!hit) return Surface::None;

  _lastHits[side] = hit;
  if (forceDistance || hit.distance < minDistanceFromEnv - kRounding) {
    // With a gap of 0.05, a hit at 0.01 moves the box back by 0.04. Under forceDistance a hit at
    // 0.3 moves it 0.25 towards the surface.
    Shift(kDirections[side] * (hit.distance - minDistanceFromEnv));
  }
  const bool oneWay = hit.collider->oneWay && side != DIRECTION_UP;
  return kSurfaces[side] | (oneWay ? Surface::OneWay : Surface::None);
}

Fsm2d::Surfaces Fsm2d::CheckGround(float distance, bool forceDistance) {
  const Surfaces found = Probe(DIRECTION_DOWN, distance, forceDistance);
  // Touching ground ends user-handled movement and lifts the area restriction that goes with it.
  if (found != Surface::None && IsUserHandled()) {
    FreedomStateExit();
    DisableRestrictedArea();
  }
  return found;
}

Fsm2d::Surfaces Fsm2d::CheckSlopes(Surfaces found) {
  _slopeNormal = kUp;
  const auto right = SlopeBeside(1), left = SlopeBeside(-1);
  if (!right && !left) return found;

  const bool both = right && left;
  if (both && !IsWalkable(*right) && !IsWalkable(*left)) {
    // Wedged between two steep faces, it stands as on flat ground.
    _collidedNormals[DIRECTION_DOWN] = kUp;
    return found | Surface::Ground;
  }
  // Of two slopes the walkable one wins, and if both are walkable, the one the creature faces.
  const bool takeLeft = both ? IsWalkable(*left) && (!IsWalkable(*right) || facingLeft) : !right;
  _slopeNormal = takeLeft ? *left : *right;
  // Flat ground with a single slope beside it does not count as being on the slope yet.
  // GetMovementDir picks up that case from the slope flag.
  _onSlope = both || !(found & Surface::Ground) || _collidedNormals[DIRECTION_DOWN] != kUp;
  return found | (takeLeft ? Surface::SlopeLeft : Surface::SlopeRight);
}

// The normal of a slope that rises at the box's lower right (side 1) or lower left (-1) corner.
std::optional<Vec2> Fsm2d::SlopeBeside(float side) const {
  constexpr float kDiagonal = std::numbers::sqrt2_v<float>;
  const Bounds box = Box();
  const Vec2 corner{side > 0 ? box.max.x : box.min.x, box.min.y};
  // The factor on the length lets the diagonal ray reach envCheckDistance both sideways and down.
  const Vec2 normal =
      GetClosestHit({corner, Vec2{side, -1} / kDiagonal, envCheckDistance * kDiagonal}).normal;
  // On the right side the normal (-0.6, 0.8) passes. Flat ground (0, 1) has no sideways part, and
  // a wall (-1, 0) no upward one, so both are rejected.
  if (normal.x * side < -NEAR_ZERO && std::abs(normal.y) > NEAR_ZERO) return normal;
  return std::nullopt;
}

bool Fsm2d::IsGrounded() const {
  // Uphill the vertical speed is positive, so a slope is judged by its normal: (4, 3) against
  // (-0.6, 0.8) gives 0, which still counts as grounded.
  const bool pressesOnSlope = _onSlope && Dot(_velocity, _slopeNormal) <= NEAR_ZERO;
  return (HasFlag(Surface::Ground) || _onSlope) && !IsJumping() &&
         (pressesOnSlope || _velocity.y <= NEAR_ZERO);
}

bool Fsm2d::IsForceSlipping() const { return _onSlope && !IsWalkable(_slopeNormal); }

Vec2 Fsm2d::DownSlopeDir() const {
  if (!_onSlope) return {};
  // The normal turned by a right angle to point down: (0.8, 0.6) gives (0.6, -0.8).
  return {Sign(_slopeNormal.x) * _slopeNormal.y, -std::abs(_slopeNormal.x)};
}

// Clinging to a moving platform counts as contact, even in a step whose probe did not report the
// wall.
bool Fsm2d::PressingIntoLeftWall() const {
  return normalizedXMovement < -wallInteractionThreshold &&
         (HasFlag(Surface::LeftWall) || ClingsTo(Surface::LeftWall));
}

bool Fsm2d::PressingIntoRightWall() const {
  return normalizedXMovement > wallInteractionThreshold &&
         (HasFlag(Surface::RightWall) || ClingsTo(Surface::RightWall));
}

// A wall gives a hold only if it reaches up to the top of the box.
void Fsm2d::CheckWallInteractionValidity() {
  // Reset first, so that each early return below leaves no hold.
  _isValidWallInteraction = false;
  if (!enableWallSlides && !enableCornerGrabs && !enableWallSticks) return;
  if (IsOneWay() && !oneWayyPlatformsCanSticksAndSlides) return;

  const Bounds box = Box();
  // Starts as a band without width over the top part of the box, then stretches past the side
  // being pressed. With height 2 and a fraction of 0.25 it covers the top 0.5, so a wall that ends
  // lower gives no hold.
  Bounds band{{box.Center().x, box.max.y - box.Size().y * normalizedValidWallInteraction},
              {box.Center().x, box.max.y}};
  if (HasFlag(Surface::LeftWall) && normalizedXMovement < 0) {
    band.min.x = box.min.x - envCheckDistance;
  } else if (HasFlag(Surface::RightWall) && _collidedNormals[DIRECTION_RIGHT] == kLeft &&
             normalizedXMovement > 0) {
    band.max.x = box.max.x + envCheckDistance;
  } else {
    return;
  }
  _isValidWallInteraction = Physics::Overlaps(Shape::Box(band), _collisionMask);
}

bool Fsm2d::CheckIfAtCorner() const {
  if (!PressingIntoWall()) return false;
  const Bounds box = Box();
  // The lower left corner of a small square just outside the box and above its top. If nothing is
  // in it, the wall ends at about head height and the creature is at a corner.
  const Vec2 low{PressingIntoLeftWall() ? box.min.x - cornerDistanceCheck : box.max.x, box.max.y};
  return !Physics::Overlaps(Shape::Box({low, low + cornerDistanceCheck}), _collisionMask);
}

}  // namespace moonleaf
