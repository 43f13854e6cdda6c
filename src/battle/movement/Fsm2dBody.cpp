// Moving the box, keeping it out of the ground, and riding moving platforms.
#include "battle/movement/Fsm2d.h"
#include "battle/movement/MovingPlatform.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {
namespace {

// A move that falls short by less than this counts as complete.
constexpr float DISTANCE_TO_END_ITERATION = 0.001f;

}  // namespace

// Returns the part of the sub-step that it did not get to travel.
float Fsm2d::Move() {
  if (IsDashing()) {
    MoveDash();
    return 0;
  }
  const Vec2 start = Box().Center();
  const Vec2 target = start + _velocity * DeltaTime();
  MovePosition(target);
  const Vec2 end = Box().Center();
  if (Distance(end, target) < DISTANCE_TO_END_ITERATION) return 0;
  return _currentDeltaTime * (1 - Clamp01(Ratio(Distance(start, end), Distance(start, target))));
}

void Fsm2d::MovePosition(Vec2 target) {
  const Bounds box = Box();
  _previousLoc = box.Center();
  const Vec2 way = target - _previousLoc;
  if (IsZero(way)) return;
  const RaycastHit hit = GetClosestHit(Sweep::Box(_previousLoc, box.Size(), way, Length(way)));
  Shift(hit ? hit.centroid + hit.normal * minDistanceFromEnv - _previousLoc : way);
  if (IsRestricted()) {
    Owner().SetPosition(glm::clamp(Owner().Position(), _restrictedAreaBL, _restrictedAreaTR));
  }
}

void Fsm2d::Shift(Vec2 offset) { Owner().Move(offset); }

// The last resort for a box that was put, carried or squeezed into something solid. From in there
// every probe would hit, and their pushes cancel out.
void Fsm2d::EscapeFromGround() {
  // Squeezed by a platform, it leaves the wall first, and can then slip out along it.
  EscapeFrom(staticEnvLayerMask);
  if (!movingPlatformLayerMask.Empty()) EscapeFrom(_collisionMask);
}

void Fsm2d::EscapeFrom(LayerMask layers) {
  const Bounds box = Box();
  const auto isSolid = [this](const Collider& other, const Impact&) { return IsSolid(other); };
  const Sweep stuck{box.Center(), {}, 0, box.Extents()};
  const Vec2 wayOut = Physics::WayOut(stuck, layers, minDistanceFromEnv, isSolid);
  if (wayOut != Vec2{}) Shift(wayOut);
}

// True if the creature was carried, or had to be parted from something.
bool Fsm2d::UpdateMovingPlatform() {
  if (movingPlatformLayerMask.Empty()) return false;
  Vec2 carried;
  if (_movingPlatform.platform && !IsDashing()) {
    carried = _movingPlatform.platform->position() - _movingPlatform.previousPos;
    Shift(carried);
    _prevColliderBounds = Box();
  }
  const Bounds withGap = Box().Grown(minDistanceFromEnv - kRounding);
  if (!Physics::Overlaps(Shape::Box(withGap), _collisionMask)) return carried != Vec2{};
  SeparateFromEnvirionment();
  return true;
}

// Rays from the centre through the corners, then through evenly spaced points of the sides.
void Fsm2d::SeparateFromEnvirionment() {
  const Vec2 extents = Box().Extents();
  const float cornerGap = minDistanceFromEnv * std::numbers::sqrt2_v<float>;
  for (const Vec2& corner : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}, Vec2{-1, 1}}) {
    RaycastAndSeparate(extents * corner, cornerGap);
  }
  for (const bool topSide : {true, false}) {
    for (int i = 1; i <= additionalRaycastsPerSide; ++i) {
      const float along = 2.0f * i / (additionalRaycastsPerSide + 1) - 1;
      const Vec2 point = extents * (topSide ? Vec2{along, 1} : Vec2{1, along});
      RaycastAndSeparate(point, minDistanceFromEnv);
      RaycastAndSeparate(-point, minDistanceFromEnv);
    }
  }
}

// Restores the gap at one point of the box's outline, given from its centre, if a surface lies
// before that point or a little beyond.
void Fsm2d::RaycastAndSeparate(Vec2 toOutline, float beyond) {
  const Vec2 center = Box().Center();
  const RaycastHit hit =
      GetClosestHit(Sweep::Ray(center, toOutline, Length(toOutline) + beyond), true);
  // With the very centre buried, a ray cannot tell which way is out.
  if (!hit || hit.distance == 0) return;
  const float gap = Dot(center + toOutline - hit.point, hit.normal);
  if (gap < minDistanceFromEnv - kRounding) Shift(hit.normal * (minDistanceFromEnv - gap));
}

void Fsm2d::AttachToMovingPlatforms() {
  if (movingPlatformLayerMask.Empty()) return;
  const Ref<MovingPlatform> previous = std::exchange(_movingPlatform, {}).platform;
  const bool canCling = IsOnWall() || IsGrounded();

  if (MovingPlatform* below =
          HasFlag(CollidedSurface::Ground) ? PlatformAt(DIRECTION_DOWN) : nullptr) {
    StandOn(*below);
  } else if (canCling && PressingIntoLeftWall() && PlatformAt(DIRECTION_LEFT)) {
    _movingPlatform = {PlatformAt(DIRECTION_LEFT), {}, CollidedSurface::LeftWall};
  } else if (canCling && PressingIntoRightWall() && PlatformAt(DIRECTION_RIGHT)) {
    _movingPlatform = {PlatformAt(DIRECTION_RIGHT), {}, CollidedSurface::RightWall};
  }

  const Ref<MovingPlatform> platform = _movingPlatform.platform;
  if (platform && platform != previous) platform->onFsmContact(*this);
}

// A platform that falls faster than the creature can leaves it behind.
void Fsm2d::StandOn(MovingPlatform& platform) {
  if (platform.velocity().y >= -TerminalSpeed()) {
    _movingPlatform.platform = platform;
  } else {
    _velocity.y = -TerminalSpeed();
    _collidingAgainst &= ~CollidedSurface::Ground;
  }
}

bool Fsm2d::ClingsTo(Surfaces wall) const {
  return _movingPlatform.platform && _movingPlatform.stuckToWall == wall;
}

MovingPlatform* Fsm2d::PlatformAt(Side side) const {
  return _collidersUpAgainst[side] ? MovingPlatformOf(*_collidersUpAgainst[side]) : nullptr;
}

MovingPlatform* Fsm2d::MovingPlatformOf(const Collider& other) const {
  return IsMovingPlatform(other.Owner()) ? other.Owner().Get<MovingPlatform>() : nullptr;
}

}  // namespace moonleaf
