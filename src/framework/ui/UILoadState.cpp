/*
 * Holds back callbacks for a window while it loads, and hands them the window once the queue is
 * run; later ones run at once.
 */
#include "framework/ui/UILoadState.h"

#include <utility>

#include "engine/core/EngineLog.h"

namespace moonleaf {

void UILoadState::DoCallback(Callback callback, ValueList args) {
  if (IsLoading) {
    callbacksWhenFinish_.emplace_back(std::move(callback), std::move(args));
  } else {
    callback(UIWindow, args);
  }
}

void UILoadState::RunQueuedCallbacks() {
  // The queue is emptied before the first callback runs, so the loop is not disturbed if a
  // callback adds another.
  for (const auto& queued : std::exchange(callbacksWhenFinish_, {})) {
    Guarded([&] { DoCallback(queued.first, queued.second); });
  }
}

}  // namespace moonleaf
