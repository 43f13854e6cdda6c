// The lists inside the run's save keys. They are read without trust: a malformed entry is skipped.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Text.h"

namespace moonleaf::StoredLists {

using Pairs = std::vector<std::pair<int, int>>;

// "1001|1005"; Join writes it.
std::vector<int> ReadIds(std::string_view text);

// "3001^2|3002^1"
Pairs ReadPairs(std::string_view text);

template <class Range>
std::string WritePairs(const Range& pairs) {
  std::vector<std::string> entries;
  for (const auto& [first, second] : pairs) {
    entries.push_back(std::to_string(first) + "^" + std::to_string(second));
  }
  return Join(entries, "|");
}

}  // namespace moonleaf::StoredLists
