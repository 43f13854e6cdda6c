// Turns draw lists into pixels in one SDL window, and keeps that window's copies of the textures.
#pragma once

#include <memory>

#include "engine/render/Picture.h"

struct SDL_Window;

namespace moonleaf {

class DrawList;

class Painter {
 public:
  // Throws when nothing can draw into the window.
  explicit Painter(SDL_Window* window);
  ~Painter();

  // Gives the screen the window's size in real pixels.
  void FitScreen() const;
  void Present(const DrawList& list);
  // Leaves what the window shows alone.
  Picture Capture(const DrawList& list);

 private:
  class Device;
  std::unique_ptr<Device> device_;
};

}  // namespace moonleaf
