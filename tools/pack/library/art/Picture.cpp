/*
 * Finds, cuts, pastes and encodes areas of a texel grid. Clear texels still carry a colour, which
 * `Bleed` sets and `Cut`, `Paste` and `ToPng` pass on unblended.
 */
#include "art/Picture.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace moonleaf::pack {

Picture::Area Picture::Ink() const {
  // `right` and `bottom` lie one past the ink, so 0 means that none was found. Ink in columns 3 to
  // 5 gives left 3, right 6 and width 3.
  int left = width_, top = height_, right = 0, bottom = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y).a == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right == 0 ? Area{} : Area{left, top, right - left, bottom - top};
}

Picture Picture::Cut(Area area) const {
  Picture cut(area.width, area.height);
  for (int y = 0; y < area.height; ++y) {
    // The clamps need at least one row and one column in the picture.
    const int row = std::clamp(area.y + y, 0, height_ - 1);
    for (int x = 0; x < area.width; ++x)
      cut.At(x, y) = At(std::clamp(area.x + x, 0, width_ - 1), row);
  }
  return cut;
}

// Overwrites without blending or clipping, so `other` must fit; `AddPage` sizes its page for that.
void Picture::Paste(const Picture& other, int left, int top) {
  for (int y = 0; y < other.height_; ++y) {
    std::copy_n(&other.texels_[y * other.width_], other.width_, &At(left, top + y));
  }
}

void Picture::Bleed() {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y).a == 0) At(x, y) = ColourAround(x, y);
    }
  }
}

Texel Picture::ColourAround(int x, int y) const {
  Texel strongest;
  for (int row = std::max(y - 1, 0); row < std::min(y + 2, height_); ++row) {
    for (int column = std::max(x - 1, 0); column < std::min(x + 2, width_); ++column) {
      if (At(column, row).a > strongest.a) strongest = At(column, row);
    }
  }
  // Alpha 0 keeps a filled texel from counting as ink for the texels that `Bleed` visits next.
  strongest.a = 0;
  return strongest;
}

Bytes Picture::ToPng() const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width_),
                  .height = static_cast<png_uint_32>(height_),
                  .format = PNG_FORMAT_RGBA};
  // An upper bound, which the call below replaces with the length really written.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  Bytes png(size, '\0');
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, texels_.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  return png.substr(0, size);
}

}  // namespace moonleaf::pack
