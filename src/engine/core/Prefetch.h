// Walks over objects that lie scattered in memory without waiting on each of them in turn: each is
// asked for a few visits ahead of its own, and so is a second object that its visit reaches for.
#pragma once

#include <array>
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

// What a visit reaches for: one object, or a few in an array; null for none.
inline void FetchReached(const void* reached) {
  if (reached) Fetch(reached, kReachLines);
}
template <std::size_t N>
void FetchReached(const std::array<const void*, N>& reached) {
  for (const void* one : reached) FetchReached(one);
}

// Visits each entry in turn, as a loop over indices would: visits may change entries or add some,
// which wait for the next walk. `itemOf` gives the object an entry stands for, or null; `reach`
// gives what a visit reads besides that object.
template <class Entries, class ItemOf, class Reach, class Visit>
void WalkFetching(Entries& entries, ItemOf&& itemOf, Reach&& reach, Visit&& visit) {
  const std::size_t count = entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kFetchAhead < count) {
      if (const auto* ahead = itemOf(entries[i + kFetchAhead])) Fetch(ahead, kItemLines);
    }
    if (i + kFetchAhead / 2 < count) {
      if (const auto* near = itemOf(entries[i + kFetchAhead / 2])) FetchReached(reach(*near));
    }
    visit(entries[i]);
  }
}

// Visits the items that are not null.
template <class T, class Reach, class Visit>
void VisitFetching(const std::vector<T*>& items, Reach&& reach, Visit&& visit) {
  WalkFetching(
      items, [](T* item) { return item; }, reach,
      [&](T* item) {
        if (item) visit(*item);
      });
}

}  // namespace moonleaf
