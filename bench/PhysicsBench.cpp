#include "BenchRoom.h"
#include "engine/navigation/Navigation.h"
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
    for (const Vec2& direction : {kUp, kDown, kLeft, kRight}) feel(direction);
    const RaycastHit ahead = feel(body_->velocity);
    if (ahead && !ahead.collider->oneWay) body_->velocity = -body_->velocity;
  }

  Ref<BoxCollider> box_;
  Ref<RigidBody> body_;
};

class Shot : public Component {
 public:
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

// A room of 30 x 14 whose walls force a route to wind from end to end.
void FindRoutes(int count) {
  for (int i = 0; i < 40; ++i) {
    SceneObject& object = SceneObject::Create("land");
    const bool isWall = i % 8 == 4;
    object.SetPosition(
        {-14.5f + 0.74f * i, isWall ? (i % 16 == 4 ? 1.0f : -1.0f) : i % 7 * 1.8f - 5});
    object.Add<BoxCollider>().SetSize(isWall ? Vec2{0.5f, 12} : Vec2{1, 0.2f});
  }
  auto& scanner = SceneObject::Create("scanner").Add<NavScanner>();
  scanner.obstacles = LayerMask::All();

  const double scans = Microseconds([&] {
    for (int i = 0; i < count; ++i) scanner.Scan(Bounds::Around({}, {30, 14}));
  });
  Route route;
  const double routes = Microseconds([&] {
    for (int i = 0; i < count; ++i) route = NavScanner::FindRoute({-14, 6}, {14, 6});
  });
  fmt::print("way_points={}\nus_per_scan={:.0f}\nus_per_route={:.0f}\n", route.wayPoints.size(),
             scans / count, routes / count);
}

const Benchmark kPhysics("physics", 1000, StepShots);
const Benchmark kNavigation("navigation", 100, FindRoutes);

}  // namespace
}  // namespace moonleaf::bench
