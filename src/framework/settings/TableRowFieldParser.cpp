/*
 * Turns the text of one table cell into a string, a number or a list of integers. The readers
 * build on Get_string, which puts the fallback in place of an empty cell before anything is
 * converted. A fallback is therefore written in the cell's own notation and is stripped and parsed
 * like a cell.
 */
#include "framework/settings/TableRowFieldParser.h"

#include "engine/core/Text.h"
#include "framework/settings/TableText.h"
#include "framework/util/ZelkovaExtensions.h"

namespace moonleaf {

std::string TableRowFieldParser::Get_string(std::string_view value, std::string_view fallback) {
  return std::string(value.empty() ? fallback : value);
}

std::string TableRowFieldParser::Get_String(std::string_view value, std::string_view fallback,
                                            std::initializer_list<std::string_view> splits) {
  std::string text = Get_string(value, fallback);
  for (const std::string_view split : splits) text = Replace(text, split, "");
  return text;
}

std::string TableRowFieldParser::Get_StringByArray(std::string_view value,
                                                   std::string_view fallback) {
  return Get_String(value, fallback, {"{", "}", "|"});
}

int TableRowFieldParser::Get_int(std::string_view value, std::string_view fallback) {
  return ToInt32(Get_string(value, fallback));
}

float TableRowFieldParser::Get_float(std::string_view value, std::string_view fallback) {
  return ToFloat(Get_string(value, fallback));
}

std::optional<std::vector<int>> TableRowFieldParser::Get_int_array(std::string_view value,
                                                                   std::string_view fallback) {
  const std::string text = Get_StringByArray(value, fallback);
  // Tested after the stripping, so "{}" gives no list either, while "{0}" gives a list that holds
  // one 0.
  if (text.empty()) return std::nullopt;
  return TableText::Ints(text, ',');
}

}  // namespace moonleaf
