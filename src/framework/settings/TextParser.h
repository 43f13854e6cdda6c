// Text made of key=value lines, as the language files are.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace moonleaf {

class TextParser {
 public:
  using Map = std::map<std::string, std::string, std::less<>>;

  // Splits each line at its first "=". Values are trimmed, keys are not; a later key wins.
  static void ParseText(std::string_view text, Map& map);
  // Blank, or with "#" or "/" first, or with "/" second.
  static bool IsCommentLine(std::string_view line);
  // Replaces the escapes \r, \n and \t.
  static std::string DecodeLine(std::string_view line);
};

}  // namespace moonleaf
