/*
 * Passes actions from the adding threads to the running one; they run after the lock is released,
 * so an action may itself call Add.
 */
#include "framework/util/ActionQueue.h"

namespace moonleaf {

void ActionQueue::Add(Action action) {
  if (!action) return;
  const std::scoped_lock lock(mutex_);
  actions_.push_back(std::move(action));
  waiting_ = true;
}

void ActionQueue::Run() {
  if (!waiting_) return;
  std::vector<Action> due;
  {
    const std::scoped_lock lock(mutex_);
    due.swap(actions_);
    waiting_ = false;
  }
  for (const Action& action : due) Guarded(action);
}

}  // namespace moonleaf
