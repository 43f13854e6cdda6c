/*
 * Splits saved text on '|', and for pairs again on '^', keeping the entries that parse in their
 * stored order, duplicates included.
 */
#include "battle/scene/StoredLists.h"

#include "engine/core/Parse.h"

namespace moonleaf::StoredLists {

std::vector<int> ReadIds(std::string_view text) {
  std::vector<int> ids;
  for (const std::string& entry : Split(text, '|')) {
    if (const auto id = ParseInt(entry)) ids.push_back(*id);
  }
  return ids;
}

Pairs ReadPairs(std::string_view text) {
  Pairs pairs;
  for (const std::string& entry : Split(text, '|')) {
    const std::vector<std::string> parts = Split(entry, '^');
    // The text "3001^2|3002|3003^x" yields only (3001, 2): the second has one part, the third no
    // second number.
    if (parts.size() != 2) continue;
    const auto first = ParseInt(parts[0]);
    const auto second = ParseInt(parts[1]);
    if (first && second) pairs.emplace_back(*first, *second);
  }
  return pairs;
}

}  // namespace moonleaf::StoredLists
