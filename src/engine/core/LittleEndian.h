// Numbers of 1 to 8 bytes as they travel in files and messages, least significant byte first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace moonleaf {

inline uint64_t ReadLittleEndian(std::string_view bytes) {
  uint64_t number = 0;
  for (size_t i = bytes.size(); i-- > 0;) number = number << 8 | static_cast<uint8_t>(bytes[i]);
  return number;
}

inline std::string LittleEndian(uint64_t number, size_t width) {
  std::string bytes;
  for (size_t i = 0; i < width; ++i) bytes += static_cast<char>(number >> 8 * i);
  return bytes;
}

}  // namespace moonleaf
