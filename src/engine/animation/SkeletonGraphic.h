// A skeleton in the interface, with its origin on the object's pivot. It lets touches through.
#pragma once

#include "engine/animation/SkeletonPlayer.h"
#include "engine/ui/Graphic.h"

namespace moonleaf {

class SkeletonGraphic : public Graphic, public SkeletonPlayer {
 public:
  SkeletonGraphic() { raycastTarget = false; }

  void Draw(DrawList& list, const Affine& placement, const Paint& paint) override;

 private:
  void OnCreate() override;
  void OnAnimate() override { AdvanceTracks(); }
};

}  // namespace moonleaf
