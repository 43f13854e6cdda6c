/*
 * Places a sprite's box in the world, skips it when out of view, and adds either the plain sprite
 * or a mesh cut to size. The mesh is kept between frames.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {

Bounds SpriteRenderer::GetBounds() const {
  const Bounds box = sprite ? BoxInPixels() : Bounds::Around({}, size * kPixelsPerUnit);
  const Affine placement = InPixels(Owner().ToWorld());
  // The upright box around a turned one: a quarter turn makes 4 by 2 into 2 by 4.
  return Bounds::Around(placement.Point(box.Center()), glm::abs(placement.x) * box.Size().x +
                                                           glm::abs(placement.y) * box.Size().y);
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite) return;
  const Affine placement = InPixels(Owner().ToDrawn());
  const Bounds box = BoxInPixels();
  if (!list.Shows(box, placement)) return;
  const Paint paint{color, additive, grey, fillPhase, fillColor};
  if (drawMode == SpriteDrawMode::Simple) {
    list.Add(*sprite, placement, paint);
  } else {
    list.Add(MeshFor(box), placement, paint);
  }
}

const Texture* SpriteRenderer::MainTexture() const {
  return sprite ? sprite->GetTexture().get() : nullptr;
}

Affine SpriteRenderer::InPixels(Affine placement) const {
  placement.x *= (flipX ? -1 : 1) / kPixelsPerUnit;
  placement.y *= (flipY ? -1 : 1) / kPixelsPerUnit;
  return placement;
}

// Needs a sprite; both callers test for one first.
Bounds SpriteRenderer::BoxInPixels() const {
  if (drawMode == SpriteDrawMode::Simple) return sprite->Box();
  // Scaling both corners about the pivot keeps its share: a 100 by 50 sprite at size [2, 1]
  // stretches by 2 each way.
  const Vec2 stretch = size * kPixelsPerUnit / sprite->Size();
  return {sprite->Box().min * stretch, sprite->Box().max * stretch};
}

const Mesh& SpriteRenderer::MeshFor(const Bounds& box) {
  const Cut wanted{sprite, drawMode, box};
  // Cutting is repeated only when the sprite, mode or box has changed; colour and flips are
  // applied outside the mesh.
  if (wanted == cut_) return mesh_;
  cut_ = wanted;
  mesh_.vertices.clear();
  if (drawMode == SpriteDrawMode::Tiled) {
    mesh_.AddTiled(*sprite, box);
  } else {
    mesh_.AddSliced(*sprite, box);
  }
  return mesh_;
}

}  // namespace moonleaf
