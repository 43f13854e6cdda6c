/*
 * Looks up its object's particle system at each draw and hands it the canvas placement, enlarged
 * by kPixelsPerUnit because the system reckons in world units.
 */
#include "engine/animation/ParticleGraphic.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {

void ParticleGraphic::Draw(DrawList& list, const Affine& placement, const Paint& paint) {
  const ParticleSystem* system = Owner().Get<ParticleSystem>();
  if (!system || !system->IsRunning()) return;
  system->DrawParticles(list, placement * Affine::From({}, 0, Vec2(kPixelsPerUnit)), paint.tint);
}

}  // namespace moonleaf
