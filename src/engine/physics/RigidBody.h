// Moves its object by a velocity in each physics step, and smooths the picture between steps. Only
// colliders of which at least one belongs to a body raise trigger contacts.
//
// A dynamic body falls. If it has a collider that is no trigger, it also bounces off the solid
// layers (Physics::SetSolidLayers) and slides along them. Bodies never spin or push each other.
#pragma once

#include <array>
#include <cstddef>
#include <memory_resource>

#include "engine/scene/Component.h"

namespace moonleaf {

struct RaycastHit;

class RigidBody final : public Component {
 public:
  Vec2 velocity;             // lost when the body stops running
  bool isKinematic = false;  // neither falls nor is stopped
  float gravityScale = 1;
  float bounciness = 0;  // the share of its speed against a surface that it gets back
  float friction = 0.4f;

 private:
  friend class Collider;
  friend class Physics;

  static constexpr int kMostHitsPerStep = 4;

  static void MoveAll();
  static void InterpolateAll();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Move();
  Collider* SolidCollider() const;
  void Slide(Collider& solid);
  void Rebound(Vec2 normal);
  void Interpolate(float progress);

  Vec2 lastPosition_;
  Vec2 lastStep_;  // the way it made in the last step
  bool hasStepped_ = false;
  int slot_ = 0;
  // Room for the usual one or two colliders within the body, so that a step finds them at once.
  std::array<std::byte, 4 * sizeof(Collider*)> nearby_;
  std::pmr::monotonic_buffer_resource inNearby_{nearby_.data(), nearby_.size()};
  std::pmr::vector<Collider*> colliders_{&inNearby_};  // those that run
  std::array<Ref<Collider>, kMostHitsPerStep> touched_;
};

}  // namespace moonleaf
