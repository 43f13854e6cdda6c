/*
 * Cuts, trims, compares and rewrites text byte by byte. That suits UTF-8, where an ASCII byte
 * never occurs inside a longer character. SplitLines is built from Replace and Split, and the case
 * functions share two byte maps.
 */
#include "engine/core/Text.h"

#include <algorithm>

namespace moonleaf {
namespace {

constexpr auto kNone = std::string_view::npos;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string Mapped(std::string_view text, char (*map)(char)) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), map);
  return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
  std::vector<std::string> pieces;
  // The <= lets a separator at the very end yield a last empty piece: "a," gives "a" and "".
  for (size_t start = 0; start <= text.size();) {
    // A failed find returns the largest size_t, which min turns into the end of the text.
    const size_t end = std::min(text.size(), text.find(separator, start));
    if (end > start || empty == EmptyPieces::Keep) {
      pieces.emplace_back(text.substr(start, end - start));
    }
    start = end + 1;
  }
  return pieces;
}

std::vector<std::string> SplitLines(std::string_view text) {
  // CR LF has to go first, or it would count as two line ends.
  std::vector<std::string> lines = Split(Replace(Replace(text, "\r\n", "\n"), "\r", "\n"), '\n');
  // Split kept the empty pieces, so there is a last one to look at. An empty text ends up with no
  // lines.
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(kSpace)));
  // If nothing is left, the search gives npos, and npos + 1 wraps to 0.
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::string_view WithoutPrefix(std::string_view text, std::string_view prefix) {
  return text.starts_with(prefix) ? text.substr(prefix.size()) : text;
}

std::string_view WithoutSuffix(std::string_view text, std::string_view suffix) {
  return text.ends_with(suffix) ? text.substr(0, text.size() - suffix.size()) : text;
}

std::string ToLower(std::string_view text) { return Mapped(text, Lower); }
std::string ToUpper(std::string_view text) { return Mapped(text, Upper); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match for ever, so it replaces nothing.
  for (size_t at; !from.empty() && (at = text.find(from)) != kNone;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

}  // namespace moonleaf
