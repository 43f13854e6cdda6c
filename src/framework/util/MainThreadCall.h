// Lets any thread have an action run on the main thread. The component on the start object runs
// the queue once a frame; what an action queues waits for the next frame.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace moonleaf {

class MainThreadCall : public Component {
 public:
  static void AddCall(Action action);
  static void SafeCallback(Action action) { AddCall(std::move(action)); }

 private:
  void OnUpdate() override;
};

}  // namespace moonleaf
