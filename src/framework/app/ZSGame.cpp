/*
 * Keeps the start object across scenes, publishes the entry as Instance and passes it with its
 * modules to a new AppEngine, which runs start-up.
 */
#include "framework/app/ZSGame.h"

#include "engine/scene/World.h"
#include "framework/app/AppEngine.h"
#include "framework/resources/ZResourceModule.h"

namespace moonleaf {

Component& ZSGame::TaskHost() {
  if (Instance) return *Instance;
  return ZResourceModule::Instance();
}

void ZSGame::OnCreate() {
  World::KeepAcrossScenes(Owner());
  Instance = *this;
  AppEngine::New(Owner(), this, CreateModules());
}

}  // namespace moonleaf
