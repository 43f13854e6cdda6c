/*
 * Times physics steps for a crowd of creatures moved by Fsm2d in the shared room, to which it adds
 * a slope and a travelling lift. Each creature carries a Fidget, which gives its Fsm2d fresh input
 * as the steps run.
 */
#include "BenchRoom.h"
#include "battle/movement/Fsm2d.h"
#include "battle/movement/MovingPlatform.h"
#include "engine/physics/RigidBody.h"

namespace moonleaf::bench {
namespace {

// Never stands still, and now and then turns, jumps or dashes.
class Fidget : public Component {
  void OnStart() override {
    fsm_ = Owner().Require<Fsm2d>();
    fsm_->normalizedXMovement = 1;
  }

  void OnStep() override {
    // One roll serves all three tests, so a step brings at most one action: 0 or 1 turns, 2 jumps,
    // 3 dashes.
    const int roll = Random::Game().Range(0, 100);
    if (roll < 2) fsm_->normalizedXMovement = -fsm_->normalizedXMovement;
    if (roll == 2) fsm_->Jump();
    if (roll == 3) fsm_->Dash();
  }

  Ref<Fsm2d> fsm_;
};

void MoveCreatures(int count) {
  Room room;
  // The base lies on the floor's top, y = -5, from x = 3 to 7; the peak is at y = -3.9.
  room.Add(BattleLayers::kStaticEnvironment, {5, -5})
      .Add<PolygonCollider>()
      .SetPoints({{-2, 0}, {2, 0}, {0, 1.1f}});
  SceneObject& lift = room.Add(BattleLayers::kMovingPlatform, {-9, -3});
  lift.Add<BoxCollider>().SetSize({1.5f, 0.2f});
  lift.Add<MovingPlatform>();
  lift.Add<PlatformShuttle>().travel = {0, 5};

  for (int i = 0; i < count; ++i) {
    SceneObject& creature = room.Add(BattleLayers::kBio);
    creature.Add<RigidBody>();
    creature.Add<BoxCollider>().SetSize({0.6f, 0.8f});
    auto& fsm = creature.Add<Fsm2d>();
    fsm.staticEnvLayerMask = Room::kGround;
    fsm.movingPlatformLayerMask = LayerMask::Of(BattleLayers::kMovingPlatform);
    creature.Add<Fidget>();
  }
  // The whole step is divided, so the lift's cost is shared out among the creatures too.
  fmt::print("us_per_creature_step={:.2f}\n", TimeSteps() / count);
}

const Benchmark kMovement("movement", 100, MoveCreatures);

}  // namespace
}  // namespace moonleaf::bench
