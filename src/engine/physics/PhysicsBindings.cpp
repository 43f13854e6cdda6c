/*
 * Gives the colliders and the rigid body the names under which their types and fields are known,
 * each type with the base it derives from.
 */
#include "engine/core/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace moonleaf {
namespace {

// The two flags are bound as plain members, while offset goes through its accessors, so writing it
// by name runs SetOffset.
const auto kCollider = Describe<Collider, Component>("Collider")
                           .Field("isTrigger", &Collider::isTrigger)
                           .Field("oneWay", &Collider::oneWay)
                           .Field("offset", &Collider::Offset, &Collider::SetOffset);

const auto kBox = Describe<BoxCollider, Collider>("BoxCollider")
                      .Field("size", &BoxCollider::Size, &BoxCollider::SetSize);

const auto kCircle = Describe<CircleCollider, Collider>("CircleCollider")
                         .Field("radius", &CircleCollider::Radius, &CircleCollider::SetRadius);

const auto kPolygon = Describe<PolygonCollider, Collider>("PolygonCollider")
                          .Field("points", &PolygonCollider::Points, &PolygonCollider::SetPoints);

// Plain members are enough here: Move and Rebound read them anew in each step, so a changed value
// counts from the next one.
const auto kBody = Describe<RigidBody, Component>("RigidBody")
                       .Field("velocity", &RigidBody::velocity)
                       .Field("isKinematic", &RigidBody::isKinematic)
                       .Field("gravityScale", &RigidBody::gravityScale)
                       .Field("bounciness", &RigidBody::bounciness)
                       .Field("friction", &RigidBody::friction);

}  // namespace
}  // namespace moonleaf
