// UTF-8, the encoding of all text in the engine, and UTF-16. Malformed input reads as U+FFFD.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Bytes.h"

namespace moonleaf {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Removes the first character from a text, which must not be empty, and returns it.
char32_t TakeCharacter(std::string_view& text);
void AppendUtf8(std::string& text, char32_t character);

std::u32string DecodeUtf8(std::string_view text);

size_t CountCharacters(std::string_view text);
std::string_view FirstCharacters(std::string_view text, size_t count);
std::string_view WithoutByteOrderMark(std::string_view text);

Bytes ToUtf16Le(std::string_view text);
std::string FromUtf16Le(std::string_view bytes);

}  // namespace moonleaf
