/*
 * Times physics steps with 30 pacing walkers and N bouncing shots in the shared room. Both kinds
 * sweep ahead against the ground layer in each step and turn their own velocity on a hit. The
 * shots are triggers, and their entries are counted as a sign that the contacts really happen.
 */
#include "BenchRoom.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace moonleaf::bench {
namespace {

// Paces between the walls, feeling its way as a creature does.
class Walker : public Component {
  void OnStart() override {
    box_ = Owner().Require<BoxCollider>();
    body_ = Owner().Require<RigidBody>();
  }

  void OnStep() override {
    const Bounds box = box_->GetBounds();
    const auto feel = [&](Vec2 direction) {
      return Physics::Cast(Sweep::Box(box.Center(), box.Size(), direction, 0.1f), Room::kGround);
    };
    // These four results are dropped: the casts are there for their cost, and just the one along
    // the velocity steers.
    for (const Vec2& direction : {kUp, kDown, kLeft, kRight}) feel(direction);
    const RaycastHit ahead = feel(body_->velocity);
    // A one-way platform does not turn the walker; solid ground turns {2, 0} into {-2, 0}.
    if (ahead && !ahead.collider->oneWay) body_->velocity = -body_->velocity;
  }

  Ref<BoxCollider> box_;
  Ref<RigidBody> body_;
};

class Shot : public Component {
 public:
  // Shared by all shots and never reset, so it also counts the warm-up steps of TimeSteps.
  static inline int hits = 0;

  void OnTriggerEnter(Collider&) override { ++hits; }

 private:
  void OnStart() override {
    circle_ = Owner().Require<CircleCollider>();
    body_ = Owner().Require<RigidBody>();
  }

  void OnStep() override {
    Vec2& velocity = body_->velocity;
    const Sweep ahead =
        Sweep::Circle(circle_->GetBounds().Center(), circle_->Radius(), velocity, 0.1f);
    const RaycastHit hit = Physics::Cast(ahead, Room::kGround);
    // The sign test keeps a shot from being turned back into a wall it is leaving. At normal {-1,
    // 0}, velocity {4, 0} gives -4 and becomes {-4, 0}; if the wall is still in reach a step
    // later, the product is 4 and nothing changes.
    if (hit && Dot(velocity, hit.normal) < 0) velocity = Reflect(velocity, hit.normal);
  }

  Ref<CircleCollider> circle_;
  Ref<RigidBody> body_;
};

void AddWalker(SceneObject& object) {
  auto& body = object.Add<RigidBody>();
  body.isKinematic = true;
  body.velocity = {2, 0};
  object.Add<BoxCollider>().SetSize({0.6f, 0.8f});
  object.Add<Walker>();
}

void AddShot(SceneObject& object) {
  auto& body = object.Add<RigidBody>();
  body.gravityScale = 0;
  body.velocity = Direction(Random::Game().Range(0.0f, 360.0f)) * 4.0f;
  auto& circle = object.Add<CircleCollider>();
  circle.SetRadius(0.1f);
  circle.isTrigger = true;
  object.Add<Shot>();
}

void StepShots(int count) {
  Room room;
  for (int i = 0; i < 30; ++i) AddWalker(room.Add(BattleLayers::kBio));
  for (int i = 0; i < count; ++i) AddShot(room.Add(BattleLayers::kBullet));
  const double time = TimeSteps();
  fmt::print("hits={}\nus_per_step={:.1f}\n", Shot::hits, time);
}

const Benchmark kPhysics("physics", 1000, StepShots);

}  // namespace
}  // namespace moonleaf::bench
