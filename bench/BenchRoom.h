// The room that the benchmarks of moving things share, and the way they are timed.
#pragma once

#include <fmt/format.h>

#include "Bench.h"
#include "battle/globals/BattleLayers.h"
#include "engine/app/Frame.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf::bench {

// A closed room of 20 x 10 with 8 one-way platforms.
class Room {
 public:
  static Bounds Inside() { return {{-10, -5}, {10, 5}}; }
  static constexpr LayerMask kGround = LayerMask::Of(BattleLayers::kStaticEnvironment);

  Room() {
    AddBlock({0, -5.5f}, {22, 1});
    AddBlock({0, 5.5f}, {22, 1});
    AddBlock({-10.5f, 0}, {1, 10});
    AddBlock({10.5f, 0}, {1, 10});
    for (int i = 0; i < 8; ++i) {
      AddBlock({-7.0f + 2 * i, -3.0f + 2 * (i % 4)}, {2.5f, 0.2f}).oneWay = true;
    }
  }

  // A new object somewhere in the room.
  SceneObject& Add(int layer) {
    const Bounds area = Inside().Grown(-1);
    return Add(layer, {dice_.Range(area.min.x, area.max.x), dice_.Range(area.min.y, area.max.y)});
  }

  SceneObject& Add(int layer, Vec2 position) {
    SceneObject& object = SceneObject::Create("land", &root_);
    object.SetLayer(layer);
    object.SetPosition(position);
    return object;
  }

 private:
  BoxCollider& AddBlock(Vec2 center, Vec2 size) {
    auto& block = Add(BattleLayers::kStaticEnvironment, center).Add<BoxCollider>();
    block.SetSize(size);
    return block;
  }

  SceneObject& root_ = SceneObject::Create("room");
  Random dice_{1};
};

// Microseconds per frame of one physics step, over 1,000 of them after 100 to warm up. Prints how
// many allocations a step makes.
inline double TimeSteps() {
  constexpr int kWarmUp = 100, kTimed = 1000;
  const auto run = [](int steps) {
    for (int i = 0; i < steps; ++i) RunFrame(Time::kStep);
  };
  run(kWarmUp);
  const std::int64_t before = Allocations();
  const double total = Microseconds([&] { run(kTimed); });
  fmt::print("allocations_per_step={}\n", static_cast<double>(Allocations() - before) / kTimed);
  return total / kTimed;
}

}  // namespace moonleaf::bench
