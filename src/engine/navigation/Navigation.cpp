/*
 * Links route requests to the latest map. Scan builds a grid from physics overlaps and makes its
 * scanner the one that FindRoute asks. A Seeker puts its question only after the delay, so the
 * answer reflects the scan current by then.
 */
#include "engine/navigation/Navigation.h"

#include <stdexcept>

#include "engine/physics/Physics.h"

namespace moonleaf {
namespace {

constexpr float kAnswerDelay = 0.1f;

Ref<NavScanner> lastScanned;

}  // namespace

void NavScanner::Scan(const Bounds& area) {
  if (cellSize <= 0) throw std::invalid_argument("The cellSize of a NavScanner must be above 0");
  // Probes at least as large as the cells leave no gap for a thin wall to hide in.
  const Vec2 probe(std::max(2 * clearance, cellSize));
  grid_.emplace(area, cellSize, [&](Vec2 center) {
    return !Physics::Overlaps(Shape::Box(Bounds::Around(center, probe)), obstacles);
  });
  // Comes after the grid is built, since FindRoute uses `grid_` unchecked.
  lastScanned = this;
}

Route NavScanner::FindRoute(Vec2 start, Vec2 goal) {
  Route route;
  if (lastScanned) route.wayPoints = lastScanned->grid_->FindRoute(start, goal);
  route.error = route.wayPoints.empty();
  return route;
}

void Seeker::StartPath(Vec2 start, Vec2 goal, Callback onComplete) {
  request_.Stop();
  request_ = StartTask(Answer(start, goal, std::move(onComplete)));
}

Task Seeker::Answer(Vec2 start, Vec2 goal, Callback onComplete) {
  co_await Seconds(kAnswerDelay);
  // Emptied before the callback, which may then start the next request without stopping the task
  // it runs in.
  request_ = {};
  if (onComplete) onComplete(NavScanner::FindRoute(start, goal));
}

}  // namespace moonleaf
