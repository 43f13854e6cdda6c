/*
 * Converts messages between their struct and wire forms.
 */
#include "framework/net/NetMessage.h"

#include <stdexcept>
#include <utility>

#include "engine/core/LittleEndian.h"

namespace moonleaf {
namespace {

constexpr size_t kTypeSize = sizeof(uint16_t);

}  // namespace

std::optional<NetMessage> NetMessage::Parse(std::string_view bytes) {
  // substr shortens its range instead of throwing, so the size can be checked afterwards.
  const auto type = static_cast<int>(ReadLittleEndian(bytes.substr(0, kTypeSize)));
  if (bytes.size() < kTypeSize || type == 0) return std::nullopt;
  return NetMessage{type, Bytes(bytes.substr(kTypeSize))};
}

Bytes NetMessage::ToBytes() const {
  if (type <= 0 || !std::in_range<uint16_t>(type)) {
    throw std::invalid_argument("A message's type must be from 1 to 65535");
  }
  // Type 258 with payload "a" becomes the bytes 02 01 61.
  return LittleEndian(type, kTypeSize) + payload;
}

}  // namespace moonleaf
