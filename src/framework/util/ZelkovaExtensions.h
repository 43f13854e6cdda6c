// Lenient conversions: what is empty, or is no number of the kind asked for, gives 0.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/Parse.h"

namespace moonleaf {
inline namespace ZelkovaExtensions {

inline int ToInt32(std::string_view text) { return ParseInt(text).value_or(0); }
inline std::int64_t ToInt64(std::string_view text) { return ParseInt64(text).value_or(0); }
inline float ToFloat(std::string_view text) { return ParseFloat(text).value_or(0); }

inline std::uint8_t ToByte(std::string_view text) {
  const int number = ToInt32(text);
  return std::in_range<std::uint8_t>(number) ? static_cast<std::uint8_t>(number) : 0;
}

}  // namespace ZelkovaExtensions
}  // namespace moonleaf
