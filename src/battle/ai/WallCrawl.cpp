/*
 * Turns eight short ray casts into bits and looks these up in two tables to decide where a crawler
 * goes next. The Feelers constructor gathers the touches once, so an object describes one position
 * of the box and a moved crawler needs a new one. FindTurn then tries the outer corners before the
 * inner ones, and OrientCrawler draws the direction that results.
 */
#include "battle/ai/WallCrawl.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {
namespace {

using enum WallDir;

// The corner (bottom or top, left or right), then the way the feeler points.
enum Feeler : unsigned {
  kBLLeft = 1,
  kBLDown = 2,
  kBRDown = 4,
  kBRRight = 8,
  kTLLeft = 16,
  kTLUp = 32,
  kTRUp = 64,
  kTRRight = 128,

  kBelow = kBLDown | kBRDown,
  kAbove = kTLUp | kTRUp,
  kOnLeft = kBLLeft | kTLLeft,
  kOnRight = kBRRight | kTRRight,
};

// The surface has ended. The crawler heads round the edge, but counts as on the next face only once
// it feels that.
struct OuterCorner {
  WallDir from;
  unsigned lost;
  unsigned nextFace;
  Feelers::Turn turn;
};

// Going right on top of a block, a crawler that feels nothing below moves down. It stays upright
// until its bottom left feeler touches the block's side, and only then becomes rightdown.
constexpr OuterCorner kOuterCorners[] = {
    {upright, kBelow, kBLLeft, {0, -1, rightdown}}, {upleft, kBelow, kBRRight, {0, -1, leftdown}},
    {rightdown, kOnLeft, kTLUp, {-1, 0, downleft}}, {rightup, kOnLeft, kBLDown, {-1, 0, upleft}},
    {downleft, kAbove, kTRRight, {0, 1, leftup}},   {downright, kAbove, kTLLeft, {0, 1, rightup}},
    {leftup, kOnRight, kBRDown, {1, 0, upright}},   {leftdown, kOnRight, kTRUp, {1, 0, downright}},
};

struct InnerCorner {
  WallDir from;
  unsigned met;
  Feelers::Turn turn;
};

// All the bits of a row must be touched. An upleft crawler on the ground that feels a wall with
// its lower left feeler alone goes straight on.
constexpr InnerCorner kInnerCorners[] = {
    {upleft, kOnLeft, {0, 1, rightup}},
    {rightup, kAbove, {1, 0, downright}},
    {downright, kOnRight, {0, -1, leftdown}},
    {leftdown, kOnRight | kBRDown, {-1, 0, upleft}},
    {upright, kOnRight, {0, 1, leftup}},
    {leftup, kOnRight | kTRUp, {-1, 0, downleft}},
    {downleft, kOnLeft | kTLUp, {0, -1, rightdown}},
    {rightdown, kOnLeft | kBLDown, {1, 0, upright}},
};

struct Pose {
  WallDir dir;
  float scaleX;
  float degrees;
};

// The art faces left when unscaled. For downleft it is mirrored to face right, and the half turn
// then points it left with its feet up.
constexpr Pose kPoses[] = {
    {upleft, 1, 0},   {upright, -1, 0},  {downleft, -1, -180}, {downright, 1, 180},
    {leftup, -1, 90}, {leftdown, 1, 90}, {rightup, 1, -90},    {rightdown, -1, -90},
};

}  // namespace

Feelers::Feelers(const Bounds& box, LayerMask ground) {
  const auto feel = [&](Feeler feeler, Vec2 corner, Vec2 direction) {
    const RaycastHit hit = Physics::Cast(Sweep::Ray(corner, direction, kReach), ground);
    if (hit) touching_ |= feeler;
    if (hit && hit.collider->oneWay) onPlatform_ |= feeler;
  };
  const Vec2 bottomRight{box.max.x, box.min.y};
  const Vec2 topLeft{box.min.x, box.max.y};
  feel(kBLLeft, box.min, kLeft);
  feel(kBLDown, box.min, kDown);
  feel(kBRDown, bottomRight, kDown);
  feel(kBRRight, bottomRight, kRight);
  feel(kTLLeft, topLeft, kLeft);
  feel(kTLUp, topLeft, kUp);
  feel(kTRUp, box.max, kUp);
  feel(kTRRight, box.max, kRight);
}

// One upper feeler on a one-way collider is enough.
bool Feelers::IsUnderPlatform() const { return (onPlatform_ & kAbove) != 0; }

std::optional<Feelers::Turn> Feelers::FindTurn(WallDir dir) const {
  for (const auto& [from, lost, nextFace, turn] : kOuterCorners) {
    // A single touch among the lost feelers means that the surface still holds.
    if (from != dir || (touching_ & lost) != 0) continue;
    return Turn{turn.x, turn.y, (touching_ & nextFace) != 0 ? turn.dir : dir};
  }
  for (const auto& [from, met, turn] : kInnerCorners) {
    if (from == dir && (touching_ & met) == met) return turn;
  }
  return {};
}

void OrientCrawler(SceneObject& drawing, WallDir dir, bool isArtMirrored) {
  const Pose* pose = std::ranges::find(kPoses, dir, &Pose::dir);
  // WallDir::empty has no pose, so the drawing keeps the one it had.
  if (pose == std::end(kPoses)) return;
  drawing.SetLocalScale({isArtMirrored ? -pose->scaleX : pose->scaleX, 1});
  drawing.SetLocalRotation(pose->degrees);
}

}  // namespace moonleaf
