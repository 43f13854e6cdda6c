/*
 * Adds the entries of key=value text to a map, leaving the keys that the text does not name. A
 * line is tested for being a comment while its escapes are still encoded, then decoded, and only
 * then split.
 */
#include "framework/settings/TextParser.h"

#include "engine/core/Text.h"
#include "engine/core/Unicode.h"

namespace moonleaf {

void TextParser::ParseText(std::string_view text, Map& map) {
  for (const std::string& encoded : SplitLines(WithoutByteOrderMark(text))) {
    if (IsCommentLine(encoded)) continue;
    const std::string line = DecodeLine(encoded);
    const size_t equals = line.find('=');
    // "a=b=c" gives the key "a" and the value "b=c"; "=b" gives no entry.
    if (equals == 0 || equals == std::string::npos) continue;
    map[line.substr(0, equals)] = Trim(std::string_view(line).substr(equals + 1));
  }
}

bool TextParser::IsCommentLine(std::string_view line) {
  line = Trim(line);
  if (line.empty()) return true;
  const char32_t first = TakeCharacter(line);
  return first == '#' || first == '/' || line.starts_with('/');
}

std::string TextParser::DecodeLine(std::string_view line) {
  return Replace(Replace(Replace(line, "\\r", "\r"), "\\n", "\n"), "\\t", "\t");
}

}  // namespace moonleaf
