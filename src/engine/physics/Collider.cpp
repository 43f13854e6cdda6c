/*
 * Keeps a collider's world-space pieces and their common bounds as a cache. Setters and moves only
 * mark it stale; the next GetBounds or Pieces rebuilds it through Refresh, which asks the concrete
 * shape's Place for the pieces. While the collider runs, each mark is also passed on to
 * ColliderIndex, whose stored bounds would otherwise lag behind. Enabling files the collider there
 * and ties it to a body, and disabling undoes both.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/ConvexPieces.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {

void Collider::SetOffset(Vec2 offset) {
  offset_ = offset;
  MarkStale();
}

bool Collider::Contains(Vec2 point) const {
  // The bounds turn most points away cheaply; a ray of no length then tests the pieces themselves.
  return GetBounds().Contains(point) && FindImpact(Sweep::Ray(point, {}, 0));
}

bool Collider::Overlaps(const Shape& shape) const {
  return std::ranges::any_of(Pieces(), [&](const Shape& piece) { return Overlap(piece, shape); });
}

bool Collider::IsTouching(const Collider& other) const {
  return IsRunning() && other.IsRunning() &&
         std::ranges::any_of(Pieces(), [&](const Shape& piece) { return other.Overlaps(piece); });
}

std::optional<Impact> Collider::FindImpact(const Sweep& sweep) const {
  // Calling Pieces() first brings pieces_ up to date, so it can be read directly from here on.
  if (Pieces().size() == 1) return moonleaf::FindImpact(sweep, pieces_[0]);
  const Bounds reach = sweep.Reach();
  std::optional<Impact> first;
  for (const Shape& piece : pieces_) {
    if (!piece.bounds.Overlaps(reach)) continue;
    const auto impact = moonleaf::FindImpact(sweep, piece);
    if (impact && (!first || impact->distance < first->distance)) first = impact;
  }
  return first;
}

RigidBody* Collider::Body() const { return body_.Get(); }

void Collider::MarkStale() {
  stale_ = true;
  if (IsRunning()) ColliderIndex::Update(*this);
}

void Collider::OnEnable() {
  static std::uint32_t lastSerial = 0;
  // Counts from 1. Contacts builds its pair keys from these, lower serial first.
  serial_ = ++lastSerial;
  ColliderIndex::Add(*this);
  AttachTo(Owner().GetAbove<RigidBody>());
}

void Collider::OnDisable() {
  // Moves are not heard from now on, so the cache cannot be relied on even if it was fresh.
  stale_ = true;
  ColliderIndex::Remove(*this);
  AttachTo(nullptr);
}

void Collider::OnMoved() { MarkStale(); }

void Collider::Refresh() const {
  Affine toWorld = Owner().ToWorld();
  // Done before origin is overwritten, so the offset turns and scales with the object.
  toWorld.origin = toWorld.Point(offset_);
  pieces_ = Place(toWorld);
  bounds_ = pieces_[0].bounds;
  for (const Shape& piece : pieces_.subspan(1)) {
    bounds_ = bounds_.Including(piece.bounds.min).Including(piece.bounds.max);
  }
  // Only a running collider hears of the next move.
  stale_ = !IsRunning();
}

void Collider::AttachTo(RigidBody* body) {
  if (body_) std::erase(body_->colliders_, this);
  body_ = body;
  if (body) body->colliders_.push_back(this);
}

void BoxCollider::SetSize(Vec2 size) {
  size_ = size;
  MarkStale();
}

std::span<const Shape> BoxCollider::Place(const Affine& toWorld) const {
  const Vec2 center = toWorld.origin;
  const Vec2 x = toWorld.x * (size_.x / 2), y = toWorld.y * (size_.y / 2);
  // Quarter turns still give an upright box. A 4 by 2 box turned by 90 degrees has x = (0, 2) and
  // y = (-1, 0), so the extents are (1, 2).
  if ((x.y == 0 && y.x == 0) || (x.x == 0 && y.y == 0)) {
    const Vec2 extents = glm::abs(x + y);
    shape_ = Shape::Box({center - extents, center + extents});
  } else {
    edges_ = {{{center - x - y}, {center + x - y}, {center + x + y}, {center - x + y}}};
    shape_ = Shape::Polygon(edges_);
  }
  return {&shape_, 1};
}

void CircleCollider::SetRadius(float radius) {
  radius_ = radius;
  MarkStale();
}

std::span<const Shape> CircleCollider::Place(const Affine& toWorld) const {
  // With scales 2 and 3, a radius of 0.5 becomes 1.5.
  const float scale = std::sqrt(std::max(LengthSquared(toWorld.x), LengthSquared(toWorld.y)));
  shape_ = Shape::Circle(toWorld.origin, std::abs(radius_) * scale);
  return {&shape_, 1};
}

PolygonCollider::PolygonCollider() {
  SetPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
  // This may throw, so it comes before any member changes.
  convexPieces_ = ConvexPieces(points);
  points_ = std::move(points);
  shapes_.resize(convexPieces_.size());
  edges_.resize(convexPieces_.size());
  MarkStale();
}

std::span<const Shape> PolygonCollider::Place(const Affine& toWorld) const {
  for (std::size_t i = 0; i < shapes_.size(); ++i) {
    // Clearing keeps the storage, so a moving polygon does not allocate anew each time.
    edges_[i].clear();
    for (const Vec2& corner : convexPieces_[i]) edges_[i].push_back({toWorld.Point(corner)});
    shapes_[i] = Shape::Polygon(edges_[i]);
  }
  return shapes_;
}

}  // namespace moonleaf
