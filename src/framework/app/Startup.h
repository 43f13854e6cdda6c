// What takes part in start-up, which AppEngine runs: the entry's OnBeforeInit, each module's Init,
// then the entry's OnGameStart, each to its end. An exception ends start-up where it is.
#pragma once

#include "engine/scene/Task.h"

namespace moonleaf {

class IAppEntry {
 public:
  virtual Task OnBeforeInit() = 0;
  virtual Task OnGameStart() = 0;

 protected:
  ~IAppEntry() = default;
};

class IModuleInitable {
 public:
  virtual Task Init() = 0;

 protected:
  ~IModuleInitable() = default;
};

}  // namespace moonleaf
