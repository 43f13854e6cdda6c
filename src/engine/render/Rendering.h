// Draws the world: every camera in turn, then the overlay.
#pragma once

#include <vector>

#include "engine/core/Files.h"
#include "engine/render/Picture.h"

namespace moonleaf {

class Camera;
class DrawList;

class Rendering {
 public:
  // The cameras that draw, from back to front.
  static std::vector<Camera*> CameraOrder();
  // The world as it is now. The list holds until the next call.
  static const DrawList& BuildFrame();
  // Does nothing without a window.
  static void ShowFrame();

  // These need no window. They throw when they fail.
  static Picture Screenshot();
  static void SaveScreenshot(const Path& png);
};

}  // namespace moonleaf
