#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Text.h"
#include "engine/core/Time.h"

namespace moonleaf {

class StringUtil {
 public:
  // One word to a line.
  static std::string GetEveryWordNextLineText(std::string_view text) {
    return Replace(text, " ", "\n");
  }

  // Whole seconds since 1970 UTC.
  static std::int64_t GetUnixTime() { return static_cast<std::int64_t>(Time::UnixNow()); }
};

}  // namespace moonleaf
