// A skeleton in the world, with its origin on the object.
#pragma once

#include "engine/animation/SkeletonPlayer.h"
#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

namespace moonleaf {

class SkeletonRenderer : public Renderer, public SkeletonPlayer {
 public:
  Color color;
  // The hit flash, as in Paint.
  float fillPhase = 0;
  Color fillColor;

  void Draw(DrawList& list) override;
  const Texture* MainTexture() const override;

 private:
  void OnCreate() override { PlayStartingAnimation(); }
  void OnAnimate() override { AdvanceTracks(); }
};

}  // namespace moonleaf
