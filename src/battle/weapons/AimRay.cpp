/*
 * Redraws the line on each update, trying the locked form first and following the target if there
 * is none. A straight lock reuses the end point that DrawFollowing stored, and a bouncing lock its
 * last path. Widths are scaled from those read in OnStart, so they do not add up.
 */
#include "battle/weapons/AimRay.h"

#include "battle/creature/Bio.h"
#include "battle/globals/Globals.h"
#include "battle/movement/Fsm2d.h"
#include "battle/scene/Room.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {

void AimRay::OnStart() {
  line = Owner().Require<LineRenderer>();
  startWidth = line->startWidth;
  endWidth = line->endWidth;
}

void AimRay::OnUpdate() { !bio || bio->isDead ? line->points.clear() : TryDraw(); }

void AimRay::TryDraw() {
  if (!bio->target) {
    line->points.clear();
    // Forgets the old end point, so a lock on a later target does not show a line to the former
    // one.
    posEnd = {};
  } else if (!DrawLocked()) {
    DrawFollowing(isFreeze ? GetFreezePos() : bio->target->GetPos());
  }
}

// False while there is no locked line to show.
bool AimRay::DrawLocked() {
  if (!isStopFollow) return false;
  if (posEnd != Vec2{}) {
    // A frozen aim is worked out anew, since the shooter may move or turn; otherwise the end stays
    // fixed while the start follows ShootPoint.
    if (isFreeze) posEnd = GetFreezePos();
    line->points = {Start(), posEnd};
  } else if (isExReflect && bio->bt != BioType::player) {
    line->points = reflectPos;
  } else {
    return false;
  }
  SetWidth(2);
  return true;
}

void AimRay::DrawFollowing(Vec2 aimed) {
  constexpr float kOvershoot = 20, kBounceReach = 30;
  const Vec2 start = Start();
  SetWidth(1);
  if (isExReflect) {
    reflectPos = {start};
    GetRenderPoints(start, aimed - start, kBounceReach, reflectNum, reflectPos);
    line->points = reflectPos;
  } else {
    posEnd = CalcExtendedLine(start, aimed, kOvershoot);
    line->points = {start, posEnd};
  }
}

void AimRay::SetWidth(float factor) {
  line->startWidth = startWidth * factor;
  line->endWidth = endWidth * factor;
}

Vec2 AimRay::Start() const { return bio->ShootPoint->Position(); }

Vec2 AimRay::GetFreezePos() const {
  constexpr float kAhead = 10;
  return Start() + (bio->fsm->facingLeft ? kLeft : kRight) * kAhead;
}

Vec2 AimRay::CalcExtendedLine(Vec2 begin, Vec2 mid, float addLen) {
  // From (0, 0) through (3, 0) with addLen 20 this gives (23, 0).
  return mid + Normalized(mid - begin) * addLen;
}

void AimRay::GetRenderPoints(Vec2 start, Vec2 dir, float dis, int times, std::vector<Vec2>& ret) {
  constexpr float kOffWall = 0.001f;
  dir = Normalized(dir);
  for (int pass = 0; pass < times; ++pass) {
    const RaycastHit wall =
        Physics::CastThroughPlatforms(Sweep::Ray(start, dir, dis), CurRoom().sel);
    if (!wall) return;
    ret.push_back(wall.point);
    dir = Reflect(dir, wall.normal);
    // Starts a little off the wall, or the next ray could hit the same wall at once.
    start = wall.point + dir * kOffWall;
  }
}

}  // namespace moonleaf
