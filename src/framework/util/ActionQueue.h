// Actions that any thread hands in and one thread runs.
#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/core/Signal.h"

namespace moonleaf {

class ActionQueue {
 public:
  void Add(Action action);
  // Runs what was added before this call, in order. An exception ends only its own action.
  void Run();

 private:
  std::mutex mutex_;
  std::vector<Action> actions_;
  std::atomic<bool> waiting_ = false;  // spares an idle frame the lock
};

}  // namespace moonleaf
