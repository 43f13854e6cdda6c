// Routes for things that fly: a NavScanner maps the room, and a Seeker asks it for the way.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/navigation/NavGrid.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace moonleaf {

struct Route {
  bool error = false;
  std::vector<Vec2> wayPoints;  // after the start, up to the goal; at least one unless `error`
};

class NavScanner final : public Component {
 public:
  LayerMask obstacles;
  float cellSize = 0.25f;
  float clearance = 0.4f;  // routes keep about this far from obstacles

  // Maps the area as it is now, within this call. From then on seekers ask this scanner.
  void Scan(const Bounds& area);

  // An error if there is no way, or no scanner with a map.
  static Route FindRoute(Vec2 start, Vec2 goal);

 private:
  std::optional<NavGrid> grid_;
};

class Seeker final : public Component {
 public:
  using Callback = std::function<void(const Route&)>;

  // No request is waiting for its answer.
  bool IsDone() const { return !request_.IsRunning(); }

  // The answer comes a tenth of a second later, so asking whenever it is done costs little. A new
  // request replaces one that waits; none is answered once the object has been deactivated.
  void StartPath(Vec2 start, Vec2 goal, Callback onComplete);

 private:
  Task Answer(Vec2 start, Vec2 goal, Callback onComplete);

  TaskHandle request_;
};

}  // namespace moonleaf
