/*
 * Plays the starting animation on creation and draws the pose with the graphic's colour multiplied
 * into the paint's tint.
 */
#include "engine/animation/SkeletonGraphic.h"

namespace moonleaf {

void SkeletonGraphic::OnCreate() {
  Graphic::OnCreate();
  PlayStartingAnimation();
}

void SkeletonGraphic::Draw(DrawList& list, const Affine& placement, const Paint& paint) {
  Paint own = paint;
  own.tint = paint.tint * GetColor();
  own.grey |= grey;
  DrawPose(list, placement, own);
}

}  // namespace moonleaf
