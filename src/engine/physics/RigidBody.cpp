#include "engine/physics/RigidBody.h"

#include "engine/core/Prefetch.h"
#include "engine/core/Time.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {
namespace {

constexpr float kRestingGap = 0.001f;
constexpr float kLeastBounceSpeed = 1;   // slower impacts come to rest
constexpr float kUpperSide = 0.7f;       // cosine of the widest angle at which a one-way side holds
constexpr float kLongestSmoothStep = 2;  // anything longer is a teleport

constinit std::vector<RigidBody*> bodies;

const SceneObject* OwnerOf(const RigidBody& body) { return &body.Owner(); }

// Any shape but a circle moves as its bounds.
Sweep SweepOf(const Collider& collider, Vec2 direction, float distance) {
  const Bounds bounds = collider.GetBounds();
  const Shape& shape = collider.Pieces()[0];
  return shape.kind == Shape::Kind::Circle
             ? Sweep::Circle(shape.center, shape.radius, direction, distance)
             : Sweep::Box(bounds.Center(), bounds.Size(), direction, distance);
}

bool StopsBodies(const Collider& collider, const Impact& impact) {
  const RigidBody* body = collider.Body();
  if (collider.isTrigger || (body && !body->isKinematic)) return false;
  return !collider.oneWay ||
         (impact.distance > 0 && Dot(impact.normal, collider.Owner().Up()) > kUpperSide);
}

}  // namespace

// A step reads the body's object and, to find whether it bounces, its first collider.
void RigidBody::MoveAll() {
  const auto reach = [](const RigidBody& body) {
    const void* collider = body.colliders_.empty() ? nullptr : body.colliders_.front();
    return std::array<const void*, 2>{&body.Owner(), collider};
  };
  VisitFetching(bodies, reach, [](RigidBody& body) { body.Move(); });
}

void RigidBody::InterpolateAll() {
  const float progress = Time::StepProgress();
  VisitFetching(bodies, OwnerOf, [=](RigidBody& body) { body.Interpolate(progress); });
}

// Colliders that began to run before there was a body have not found it.
void RigidBody::OnCreate() {
  for (Collider* collider : Owner().GetAllBelow<Collider>()) {
    if (collider->IsRunning()) collider->AttachTo(collider->Owner().GetAbove<RigidBody>());
  }
}

void RigidBody::OnEnable() {
  slot_ = static_cast<int>(bodies.size());
  bodies.push_back(this);
}

void RigidBody::OnDisable() {
  bodies.back()->slot_ = slot_;
  bodies[slot_] = bodies.back();
  bodies.pop_back();
  velocity = lastStep_ = {};
  hasStepped_ = false;
  touched_ = {};
  Owner().SetDrawOffset({});
}

void RigidBody::Move() {
  SceneObject& object = Owner();
  // Measuring from the end of the last step takes in what components moved it by in this one.
  if (!std::exchange(hasStepped_, true)) lastPosition_ = object.Position();
  if (!isKinematic) velocity += Physics::kGravity * (gravityScale * Time::kStep);
  if (Collider* solid = isKinematic ? nullptr : SolidCollider()) {
    Slide(*solid);
  } else if (velocity != Vec2{}) {
    object.Move(velocity * Time::kStep);
  }
  lastStep_ = object.Position() - lastPosition_;
  lastPosition_ = object.Position();
}

Collider* RigidBody::SolidCollider() const {
  const auto found = std::ranges::find(colliders_, false, &Collider::isTrigger);
  return found == colliders_.end() ? nullptr : *found;
}

void RigidBody::Slide(Collider& solid) {
  const LayerMask mask{Physics::SolidLayers().bits &
                       Physics::LayersMet(solid.Owner().Layer()).bits};
  Owner().Move(Physics::WayOut(SweepOf(solid, {}, 0), mask, kRestingGap, StopsBodies));

  const auto touchedBefore = std::exchange(touched_, {});
  float time = Time::kStep;
  for (Ref<Collider>& slot : touched_) {
    const Sweep sweep = SweepOf(solid, velocity, Length(velocity) * time);
    const RaycastHit hit = Physics::Cast(sweep, mask, StopsBodies);
    if (!hit) return Owner().Move(velocity * time);
    Owner().Move(sweep.direction * hit.distance + hit.normal * kRestingGap);
    time *= 1 - hit.fraction;
    Rebound(hit.normal);
    if (std::ranges::count(touchedBefore, hit.collider) +
            std::ranges::count(touched_, hit.collider) ==
        0) {
      Contacts::NoteCollision(solid, hit);
    }
    slot = hit.collider;
  }
}

void RigidBody::Rebound(Vec2 normal) {
  const float approach = -Dot(velocity, normal);
  if (approach <= 0) return;
  const float parting = approach > kLeastBounceSpeed ? approach * bounciness : 0;
  const Vec2 along = velocity + normal * approach;
  velocity = MoveTowards(along, Vec2{}, friction * (approach + parting)) + normal * parting;
}

// What was put somewhere between two steps is drawn just there.
void RigidBody::Interpolate(float progress) {
  const Vec2 position = Owner().Position();
  const bool wasPut = std::exchange(lastPosition_, position) != position;
  if (wasPut || Length(lastStep_) > kLongestSmoothStep) lastStep_ = {};
  Owner().SetDrawOffset(lastStep_ * (progress - 1));
}

}  // namespace moonleaf
