// Where frames end up: the window, if one has been opened, and screenshots. Without a window
// nothing touches the graphics driver until the first screenshot.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace moonleaf {

class DrawList;

class Display {
 public:
  // The window starts at the screen's size. Throws one line for the player when it cannot open.
  static void OpenWindow(const std::string& title);
  static void CloseWindow();
  static bool HasWindow();
  // The window system's name, or "none".
  static std::string DriverName();

  // These need a window. Its points run from its top left corner and may be larger than pixels.
  static void FitScreen();
  static Vec2 WindowToScreen(Vec2 point);
  static void Present(const DrawList& list);

  static Picture Capture(const DrawList& list);
};

}  // namespace moonleaf
