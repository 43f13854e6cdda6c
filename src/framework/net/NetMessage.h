// What the game and its server say to each other. On the way it is a little-endian u16 type, above
// 0, followed by the payload.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Bytes.h"

namespace moonleaf {

struct NetMessage {
  // Nothing if the bytes do not begin with a type.
  static std::optional<NetMessage> Parse(std::string_view bytes);
  // Throws if the type cannot travel.
  Bytes ToBytes() const;

  int type = 0;
  Bytes payload;
};

}  // namespace moonleaf
