// Pieces of solid ground, placed by their world coordinates.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf::test {

inline constexpr int kGroundLayer = 8;
// The same layer as a mask, which Battle gives to its room and its monsters as their ground.
inline constexpr LayerMask kGround = LayerMask::Of(kGroundLayer);

inline SceneObject& ObjectAt(Vec2 position, int layer, std::string name = "land") {
  SceneObject& object = SceneObject::Create(std::move(name));
  object.SetPosition(position);
  object.SetLayer(layer);
  return object;
}

// Bounds become a centre and a size: corners (0, 0) and (4, 2) give a block at (2, 1), 4 wide and
// 2 high.
inline BoxCollider& AddBlock(const Bounds& box, int layer = kGroundLayer) {
  auto& block = ObjectAt(box.Center(), layer).Add<BoxCollider>();
  block.SetSize(box.Size());
  return block;
}

// A one-way platform, 0.2 thick.
inline BoxCollider& AddPlank(float left, float right, float top, int layer = kGroundLayer) {
  BoxCollider& plank = AddBlock({{left, top - 0.2f}, {right, top}}, layer);
  plank.oneWay = true;
  return plank;
}

// The object stands at the origin, so the points are world coordinates as they are.
inline PolygonCollider& AddOutline(std::vector<Vec2> points) {
  auto& outline = ObjectAt({}, kGroundLayer).Add<PolygonCollider>();
  outline.SetPoints(std::move(points));
  return outline;
}

// Floor, ceiling and walls, 1 thick.
inline void AddWallsAround(const Bounds& inside) {
  // All four blocks reach the outer corners and overlap there, which leaves no gap. Around a room
  // from (-5.5, 0) to (5.5, 6), the floor runs from (-6.5, -1) to (6.5, 0).
  const auto [min, max] = inside.Grown(1);
  AddBlock({min, {max.x, inside.min.y}});
  AddBlock({{min.x, inside.max.y}, max});
  AddBlock({min, {inside.min.x, max.y}});
  AddBlock({{inside.max.x, min.y}, max});
}

}  // namespace moonleaf::test
