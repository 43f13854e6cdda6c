// The small notations inside table cells and save keys. "|" separates entries and "^" the parts of
// one; a text that is "0" or empty means none; a number that does not parse reads as 0.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace moonleaf::TableText {

inline bool IsNone(std::string_view text) { return text.empty() || text == "0"; }

// "a|b|c"; no entries for none.
std::vector<std::string> Entries(std::string_view text, char separator = '|');

// "1^0^3". A lone "0" is a number here; only the empty text gives an empty list.
std::vector<int> Ints(std::string_view text, char separator);
std::vector<float> Floats(std::string_view text, char separator);

struct Range {
  float min = 0;
  float max = 0;

  bool operator==(const Range&) const = default;
};

// "min|max"; nothing for any other number of parts.
std::optional<Range> ReadRange(std::string_view text);

struct IdValue {
  int id = 0;
  float value = 0;

  bool operator==(const IdValue&) const = default;
};

// "101^20|603^0.5". Entries without exactly two parts are skipped.
std::vector<IdValue> Attributes(std::string_view text);

struct Weighted {
  std::string item;
  int weight = 0;

  bool operator==(const Weighted&) const = default;
};

// "1-4#30|7#5". Entries without exactly one "#" are skipped.
std::vector<Weighted> WeightedEntries(std::string_view text);

}  // namespace moonleaf::TableText
