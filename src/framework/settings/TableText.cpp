/*
 * Breaks the compact notations of cells into typed lists. Numbers does the splitting and reading
 * for plain lists, and ReadRange builds on it through Floats. Attributes and WeightedEntries first
 * cut the text into entries and then each entry into its two parts, dropping those that do not
 * fit.
 */
#include "framework/settings/TableText.h"

#include "engine/core/Text.h"
#include "framework/util/ZelkovaExtensions.h"

namespace moonleaf::TableText {
namespace {

template <class Number>
std::vector<Number> Numbers(std::string_view text, char separator,
                            Number (*read)(std::string_view)) {
  std::vector<Number> numbers;
  // Answered here, so that the result does not hang on what Split makes of an empty text.
  if (text.empty()) return numbers;
  for (const std::string& part : Split(text, separator)) numbers.push_back(read(part));
  return numbers;
}

}  // namespace

std::vector<std::string> Entries(std::string_view text, char separator) {
  return IsNone(text) ? std::vector<std::string>() : Split(text, separator);
}

std::vector<int> Ints(std::string_view text, char separator) {
  return Numbers(text, separator, ZelkovaExtensions::ToInt32);
}

std::vector<float> Floats(std::string_view text, char separator) {
  return Numbers(text, separator, ZelkovaExtensions::ToFloat);
}

std::optional<Range> ReadRange(std::string_view text) {
  const std::vector<float> ends = Floats(text, '|');
  if (ends.size() != 2) return std::nullopt;
  // The ends keep their written order and are not sorted: "5|10" gives min 5 and max 10.
  return Range{ends[0], ends[1]};
}

std::vector<IdValue> Attributes(std::string_view text) {
  std::vector<IdValue> attributes;
  for (const std::string& entry : Entries(text)) {
    const auto parts = Split(entry, '^');
    if (parts.size() == 2) attributes.push_back({ToInt32(parts[0]), ToFloat(parts[1])});
  }
  return attributes;
}

std::vector<Weighted> WeightedEntries(std::string_view text) {
  std::vector<Weighted> entries;
  for (const std::string& entry : Entries(text)) {
    const auto parts = Split(entry, '#');
    // Only the weight becomes a number. "1-4#30" gives the item "1-4" and the weight 30.
    if (parts.size() == 2) entries.push_back({parts[0], ToInt32(parts[1])});
  }
  return entries;
}

}  // namespace moonleaf::TableText
