// Small operations on UTF-8 text. Case and white space are those of ASCII.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace moonleaf {

enum class EmptyPieces { Keep, Drop };

// With empty pieces kept, n separators give n + 1 pieces, so an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator,
                               EmptyPieces empty = EmptyPieces::Keep);

// Lines end in LF, CR LF or CR. A final line end opens no further line.
std::vector<std::string> SplitLines(std::string_view text);

// Joins texts or integers.
template <class Range>
std::string Join(const Range& pieces, std::string_view separator) {
  std::string result;
  std::string_view before;
  for (const auto& piece : pieces) {
    result += before;
    before = separator;
    if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(piece)>>) {
      result += std::to_string(piece);
    } else {
      result += piece;
    }
  }
  return result;
}

// These return a view into their argument.
std::string_view Trim(std::string_view text);
std::string_view WithoutPrefix(std::string_view text, std::string_view prefix);
std::string_view WithoutSuffix(std::string_view text, std::string_view suffix);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Replaces every occurrence, from left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

inline bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

}  // namespace moonleaf
