// The texts of one language, from Setting/I18N/<Globals::langId>.txt. The file is read at the first
// lookup and kept until ReInit; a lookup throws when it is missing. Main thread only.
#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Format.h"

namespace moonleaf {

class I18N {
 public:
  static void Init();
  // Makes the next lookup read the language that is current then.
  static void ReInit();
  // The loaded texts by key; empty before the first lookup.
  static const std::map<std::string, std::string, std::less<>>& Strs();

  // The text as it is written. A blank key gives an empty text; an unknown one logs an error and
  // gives "lang_id:" and the key, so that the gap shows on screen.
  static std::string Get(std::string_view key);

  // With the placeholders filled in; see Format.h.
  static std::string Get(std::string_view key, std::span<const FormatArg> args);
  template <std::convertible_to<FormatArg>... More>
  static std::string Get(std::string_view key, const FormatArg& first, const More&... more) {
    return Get(key, std::array{first, FormatArg(more)...});
  }
};

}  // namespace moonleaf
