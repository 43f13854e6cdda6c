// Gives an object a shape that queries find and contacts notice, for as long as the collider runs.
// The shape is given in the object's own space and follows its place at once.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace moonleaf {

class RigidBody;

class Collider : public Component {
 public:
  // Reports what it overlaps, and blocks nothing. Queries find it all the same.
  bool isTrigger = false;
  // A platform that holds what comes from its upper side and lets everything else pass.
  bool oneWay = false;

  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);

  // In world space. A collider that is switched off still has its place.
  Bounds GetBounds() const {
    if (stale_) Refresh();
    return bounds_;
  }
  std::span<const Shape> Pieces() const {
    if (stale_) Refresh();
    return pieces_;
  }

  bool Contains(Vec2 point) const;
  bool Overlaps(const Shape& shape) const;
  // Both run and overlap right now, whatever their layers.
  bool IsTouching(const Collider& other) const;
  std::optional<Impact> FindImpact(const Sweep& sweep) const;

  // The body on its object or on the nearest one above; null if there is none.
  RigidBody* Body() const;

 protected:
  void MarkStale();

 private:
  friend class ColliderIndex;
  friend class Contacts;
  friend class RigidBody;

  // Lays the convex pieces out in the world; there is at least one. `toWorld` includes the offset.
  virtual std::span<const Shape> Place(const Affine& toWorld) const = 0;

  void OnEnable() final;
  void OnDisable() final;
  void OnMoved() final;
  void Refresh() const;
  void AttachTo(RigidBody* body);

  mutable bool stale_ = true;
  mutable Bounds bounds_;
  mutable std::span<const Shape> pieces_;
  Vec2 offset_;
  Ref<RigidBody> body_;
  std::uint32_t serial_ = 0;  // new each time it starts to run, so old contacts do not carry over
  int filedLayer_ = 0;
  int filedSlot_ = 0;
};

class BoxCollider final : public Collider {
 public:
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);

 private:
  std::span<const Shape> Place(const Affine& toWorld) const override;

  Vec2 size_{1, 1};
  mutable Shape shape_;
  mutable std::array<Edge, 4> edges_;
};

// Stays round: the larger of the two scales counts.
class CircleCollider final : public Collider {
 public:
  // Before scaling.
  float Radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  std::span<const Shape> Place(const Affine& toWorld) const override;

  float radius_ = 0.5f;
  mutable Shape shape_;
};

// A filled outline, which may be concave.
class PolygonCollider final : public Collider {
 public:
  PolygonCollider();

  const std::vector<Vec2>& Points() const { return points_; }
  // Throws, and keeps the old outline, if the new one crosses itself or has no area.
  void SetPoints(std::vector<Vec2> points);

 private:
  std::span<const Shape> Place(const Affine& toWorld) const override;

  std::vector<Vec2> points_;
  std::vector<std::vector<Vec2>> convexPieces_;
  mutable std::vector<Shape> shapes_;
  mutable std::vector<std::vector<Edge>> edges_;
};

}  // namespace moonleaf
