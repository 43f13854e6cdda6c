// A creature with the default tunables, its feet at its position, above a floor at height 0.
#pragma once

#include <gtest/gtest.h>

#include "battle/globals/BattleLayers.h"
#include "battle/movement/Fsm2d.h"
#include "battle/movement/MovingPlatform.h"
#include "engine/physics/RigidBody.h"
#include "support/Frames.h"
#include "support/Level.h"

namespace moonleaf::test {

using State = Fsm2d::State;
using Surface = Fsm2d::CollidedSurface;

inline constexpr float kGap = 0.02f;

class MovementScene : public testing::Test {
 protected:
  MovementScene() {
    AddBlock({{-100, -1}, {100, 0}});
    fsm.collider().SetSize({0.6f, 0.8f});
    fsm.collider().SetOffset({0, 0.4f});
    fsm.staticEnvLayerMask = kGround;
    RunSteps(2);
  }

  Vec2 Feet() const { return creature.Position(); }

  void PutAt(Vec2 feet) {
    creature.SetPosition(feet);
    fsm.SetVelocity({});
    RunSteps(1);
  }

  // How many steps it takes; fails the test if that is over 500.
  template <class Condition>
  int StepsUntil(Condition condition) {
    int steps = 0;
    for (; steps < 500 && !condition(); ++steps) RunSteps(1);
    EXPECT_TRUE(condition());
    return steps;
  }
  int StepsUntil(State state) {
    return StepsUntil([&] { return fsm.state() == state; });
  }

  // How often the hook is raised from now on.
  template <class... Args>
  const int& Count(Signal<Args...>& hook) {
    int& count = counts_.emplace_back();
    hook.Connect([&count](Args...) { ++count; });
    return count;
  }

  // Falling beside a wall on that side, and pressing into it.
  void FallAlongWall(float side, float height) {
    AddBlock(Bounds::Around({side * 0.82f, 10}, {1, 20}));
    PutAt({0, height});
    fsm.normalizedXMovement = side;
  }

  // The creature takes its turn after the platform.
  MovingPlatform& Mobilise(Collider& block) {
    block.Owner().SetLayer(BattleLayers::kMovingPlatform);
    auto& platform = block.Owner().Add<MovingPlatform>();
    fsm.movingPlatformLayerMask = LayerMask::Of(BattleLayers::kMovingPlatform);
    fsm.SetEnabled(false);
    fsm.SetEnabled(true);
    return platform;
  }

  SceneObject& creature = ObjectAt({0, kGap}, BattleLayers::kBio, "creature");
  RigidBody& body = creature.Add<RigidBody>();
  BoxCollider& box = creature.Add<BoxCollider>();
  Fsm2d& fsm = creature.Add<Fsm2d>();

 private:
  std::deque<int> counts_;
};

}  // namespace moonleaf::test
