// The size of the picture. Screen coordinates are real pixels from the bottom left corner, y up, so
// a dense screen has more of them.
#pragma once

#include "engine/core/Math.h"

namespace moonleaf {

class Screen {
 public:
  static constexpr int kDesignWidth = 1136;
  static constexpr int kDesignHeight = 640;

  static int Width();
  static int Height();
  static Vec2 Size() { return {Width(), Height()}; }

  // An open window does this itself, before every frame.
  static void Resize(int width, int height);
};

}  // namespace moonleaf
