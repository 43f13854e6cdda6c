// Walks over objects that lie scattered in memory without waiting on each of them in turn: each is
// asked for a few visits ahead of its own, and so is a second object that its visit reaches for.
#pragma once

#include <cstddef>
#include <vector>

namespace moonleaf {

// How many visits ahead an object is asked for. Its neighbour is asked for half as far ahead, once
// the object itself has come.
inline constexpr std::size_t kFetchAhead = 16;

// Cache lines asked for from the start of an item, and of what its visit reaches for: enough for
// the fields that most hooks read.
inline constexpr int kItemLines = 3, kReachLines = 2;

inline void Fetch(const void* start, int lines) {
  for (int line = 0; line < lines; ++line) {
    __builtin_prefetch(static_cast<const char*>(start) + 64 * line);
  }
}

// Visits the items that are not null, as a loop over indices would: visits may null items or add
// some, which wait for the next walk. `reach` gives what a visit reads besides the item itself.
template <class T, class Reach, class Visit>
void VisitFetching(const std::vector<T*>& items, Reach&& reach, Visit&& visit) {
  const std::size_t count = items.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kFetchAhead < count) Fetch(items[i + kFetchAhead], kItemLines);
    if (T* near = i + kFetchAhead / 2 < count ? items[i + kFetchAhead / 2] : nullptr) {
      Fetch(reach(*near), kReachLines);
    }
    if (T* item = items[i]) visit(*item);
  }
}

}  // namespace moonleaf
