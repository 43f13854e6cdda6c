// Makes a layer of the backdrop seem far away, by drawing it and all below it shifted along with
// the main camera. The object itself stays put, and is drawn in place when the camera is at the
// origin.
#pragma once

#include "engine/scene/Component.h"

namespace moonleaf {

class Parallax : public Component {
 public:
  // 0 stays with the ground, 1 with the camera; below 0 is nearer than the ground.
  Vec2 factor{0.5f, 0.5f};
  // Shifts it further by this share of the view's size: [0, 0.5] is from the centre to the top
  // edge.
  Vec2 viewOffset;

  // Before drawing, when the camera has come to rest.
  static void ShiftAll();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace moonleaf
