// Pixels in memory: a screenshot, or an image on its way to becoming a texture.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace moonleaf {

struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

struct Picture {
  Picture(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  // Both throw when they fail.
  static Picture FromPng(std::string_view png);
  std::string ToPng() const;

  // From the top left corner.
  Pixel& At(int x, int y) { return pixels.at(y * width + x); }
  Pixel At(int x, int y) const { return pixels.at(y * width + x); }
  int BytesPerRow() const { return width * static_cast<int>(sizeof(Pixel)); }

  int width;
  int height;
  std::vector<Pixel> pixels;
};

}  // namespace moonleaf
