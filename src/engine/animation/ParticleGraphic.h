// Draws its object's particle system in the order, the fade and the clip of a canvas. A system that
// starts inside a canvas adds one by itself.
#pragma once

#include "engine/ui/CanvasPart.h"

namespace moonleaf {

class ParticleGraphic : public CanvasPart {
 public:
  void Draw(DrawList& list, const Affine& placement, const Paint& paint) override;
};

}  // namespace moonleaf
