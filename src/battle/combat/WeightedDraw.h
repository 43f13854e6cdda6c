// The game's one way of drawing by weight. The roll includes both 0 and the total, so the first
// item has one chance more than its weight, and can win even with none. The tables are tuned to
// that.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace moonleaf {

inline int RollWeight(std::int64_t totalWeight) {
  return Random::Game().Range(0, ToInt(static_cast<double>(totalWeight + 1)));
}

// The first item at which the running sum of weights reaches the roll; null if it never does.
template <class Items, class WeightOf>
auto PickByRoll(Items& items, int roll, WeightOf weightOf) -> decltype(&*items.begin()) {
  std::int64_t sum = 0;
  for (auto& item : items) {
    sum += std::invoke(weightOf, item);
    if (sum >= roll) return &item;
  }
  return nullptr;
}

// Null when there are no items.
template <class Items, class WeightOf>
auto DrawByWeight(Items& items, WeightOf weightOf) {
  std::int64_t total = 0;
  for (auto& item : items) total += std::invoke(weightOf, item);
  return PickByRoll(items, RollWeight(total), weightOf);
}

}  // namespace moonleaf
