// The cipher of the settings tables, shared by the packer and the game.
#pragma once

#include <string_view>

#include "engine/core/Crypto.h"
#include "engine/core/Unicode.h"

namespace moonleaf {

inline constexpr std::string_view kTableKeyText = "moon";
inline constexpr std::string_view kTableVectorText = "leaf";

// Works on the UTF-16LE bytes of a table; the file holds the result in Base64. Throws unless each
// text has four characters.
inline Des TableCipher(std::string_view keyText, std::string_view vectorText) {
  return Des(ToUtf16Le(keyText), Des::Padding::Pkcs7, ToUtf16Le(vectorText));
}

}  // namespace moonleaf
