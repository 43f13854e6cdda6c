#pragma once

#include <vector>

namespace moonleaf {

// The running components of one class, which enter when enabled and leave when disabled. Like the
// world, the list is never destroyed.
template <class T>
std::vector<T*>& Roster() {
  static auto& running = *new std::vector<T*>;
  return running;
}

}  // namespace moonleaf
