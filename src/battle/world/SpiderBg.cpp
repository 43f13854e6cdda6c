/*
 * Picks one of four directions across the box, draws a random line from side to side and moves the
 * spider along it.
 */
#include "battle/world/SpiderBg.h"

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {
namespace {

enum Path { kRightwards, kLeftwards, kDownwards, kUpwards, kPaths };

Vec2 PointIn(const Bounds& area) {
  const float x = Random::Looks().Range(area.min.x, area.max.x);
  return {x, Random::Looks().Range(area.min.y, area.max.y)};
}

}  // namespace

void SpiderBg::OnStart() {
  Play([this] { Owner().SetActive(false); });
}

void SpiderBg::Play(Action playover) {
  constexpr float kCrossingSeconds = 2;
  const Bounds area = box->GetBounds();
  const int path = Random::Looks().Range(0, kPaths);
  const int axis = path == kRightwards || path == kLeftwards ? 0 : 1;
  Vec2 from = PointIn(area), to = PointIn(area);
  // Only the crossing axis is pinned to the edges. For x from 0 to 10, leftwards swaps the ends
  // and runs from 10 to 0.
  from[axis] = area.min[axis];
  to[axis] = area.max[axis];
  if (path == kLeftwards || path == kDownwards) std::swap(from, to);

  // The picture faces down, so a heading of 0 needs 90 degrees.
  Spider->SetRotation(AngleOf(to - from) + 90);
  Spider->SetPosition(from);
  Tween::Move(*Spider, to, kCrossingSeconds).OnComplete(std::move(playover));
}

}  // namespace moonleaf
