// A started task in a script's hands, which a chain can wait for.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Task.h"

namespace moonleaf {

struct RunningTask : Described {
  explicit RunningTask(TaskHandle started) : handle(std::move(started)) {}

  TaskHandle handle;
};

}  // namespace moonleaf
