/*
 * Keeps a texture's PNG bytes and reads just its size from the header, so making one needs no
 * decoding.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <stdexcept>

namespace moonleaf {
namespace {

// A PNG file begins with its signature and header chunk, and ends with an empty closing chunk.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view kPngEnd = "IEND\xae\x42\x60\x82";
constexpr std::size_t kWidthOffset = kPngStart.size();
constexpr std::size_t kHeightOffset = kWidthOffset + 4;

float BigEndianAt(std::string_view bytes, std::size_t offset) {
  std::uint32_t value = 0;
  // The highest byte comes first: 0, 0, 4, 0 gives 1024. Unsigned bytes keep values above 127 from
  // turning negative.
  for (const unsigned char byte : bytes.substr(offset, 4)) value = value << 8 | byte;
  return static_cast<float>(value);
}

Vec2 SizeOfPng(std::string_view png) {
  if (!png.starts_with(kPngStart)) throw std::runtime_error("not a PNG image");
  if (!png.ends_with(kPngEnd)) throw std::runtime_error("the image is cut short");
  return {BigEndianAt(png, kWidthOffset), BigEndianAt(png, kHeightOffset)};
}

}  // namespace

// The size is read from the member, as the argument has been moved from; this relies on `png_`
// being declared before `size_`.
Texture::Texture(std::string name, std::string png, int group)
    : name_(std::move(name)), png_(std::move(png)), size_(SizeOfPng(png_)), group_(group) {}

Texture::Texture(int side) : name_("glyphs"), size_(static_cast<float>(side)), group_(NewGroup()) {}

int Texture::NewGroup() {
  // Atomic, so that threads making textures at once get different groups.
  static std::atomic<int> last;
  return ++last;
}

}  // namespace moonleaf
