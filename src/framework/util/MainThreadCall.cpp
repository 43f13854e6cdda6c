#include "framework/util/MainThreadCall.h"

#include "framework/util/ActionQueue.h"

namespace moonleaf {
namespace {

// Never destroyed: other threads may still add while the process ends.
ActionQueue& Queue() {
  static auto& queue = *new ActionQueue;
  return queue;
}

}  // namespace

void MainThreadCall::AddCall(Action action) { Queue().Add(std::move(action)); }

void MainThreadCall::OnUpdate() { Queue().Run(); }

}  // namespace moonleaf
