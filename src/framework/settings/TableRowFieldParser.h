// Reads the cells of a table. An empty cell stands for the default, and nothing ever fails.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace moonleaf {
inline namespace GridML {

class TableRowFieldParser {
 public:
  static std::string Get_string(std::string_view value, std::string_view fallback = {});
  // With every occurrence of each split removed.
  static std::string Get_String(std::string_view value, std::string_view fallback,
                                std::initializer_list<std::string_view> splits);
  // Without braces and bars.
  static std::string Get_StringByArray(std::string_view value, std::string_view fallback = {});
  static int Get_int(std::string_view value, std::string_view fallback = {});
  static float Get_float(std::string_view value, std::string_view fallback = {});
  // "{1,2,3}" or "1,2,3". An empty cell gives no list at all.
  static std::optional<std::vector<int>> Get_int_array(std::string_view value,
                                                       std::string_view fallback = {});
};

}  // namespace GridML
}  // namespace moonleaf
