// A picture in memory: straight alpha, row by row from the top.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Bytes.h"

namespace moonleaf::pack {

struct Texel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
};

class Picture {
 public:
  struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };

  Picture() = default;
  Picture(int width, int height) : width_(width), height_(height), texels_(width * height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  Texel& At(int x, int y) { return texels_[y * width_ + x]; }
  Texel At(int x, int y) const { return texels_[y * width_ + x]; }

  // The least area that holds all that can be seen; empty for a blank picture.
  Area Ink() const;
  // Where the area lies outside the picture, the nearest edge is repeated.
  Picture Cut(Area area) const;
  void Paste(const Picture& other, int left, int top);
  // Gives clear texels the colour of the ink beside them, so that filtering adds no dark fringe.
  void Bleed();

  Bytes ToPng() const;

 private:
  Texel ColourAround(int x, int y) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<Texel> texels_;
};

}  // namespace moonleaf::pack
