/*
 * Parses hex colours by reading all digits as one 32-bit number and cutting it into four bytes.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cstdint>

namespace moonleaf {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  const char* end = text.data() + text.size();
  std::uint32_t bits = 0;
  // from_chars stops at the first non-hex character, short of the end.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // "#ff8000" becomes 0xff8000ff, with full alpha in the lowest byte.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace moonleaf
