/*
 * Draws the skeleton's current pose at its object and offers one texture to stand for it.
 */
#include "engine/animation/SkeletonRenderer.h"

#include "engine/animation/SkeletonData.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {

void SkeletonRenderer::Draw(DrawList& list) {
  // The scale applies first: skeleton pixels become world units, then the object's own placement
  // follows.
  const Affine placement = Owner().ToDrawn() * Affine::From({}, 0, Vec2(1 / kPixelsPerUnit));
  DrawPose(list, placement, {.tint = color, .fillPhase = fillPhase, .fillColor = fillColor});
}

// Null while there is no data or it has no pictures.
const Texture* SkeletonRenderer::MainTexture() const {
  return Data() && !Data()->pictures.empty() ? Data()->pictures[0].sprite->GetTexture().get()
                                             : nullptr;
}

}  // namespace moonleaf
