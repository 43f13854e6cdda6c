// The entry: the component of the start object that sets start-up going.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/app/Startup.h"

namespace moonleaf {

class ZSGame : public Component, public IAppEntry {
 public:
  static inline Ref<ZSGame> Instance;

  // For tasks that outlive scenes: the entry, or the resource module when the game runs without.
  static Component& TaskHost();

 protected:
  virtual std::vector<IModuleInitable*> CreateModules() { return {}; }

 private:
  void OnCreate() override;
};

}  // namespace moonleaf
