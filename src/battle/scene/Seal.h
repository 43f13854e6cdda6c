// The seal scroll, which sells the hero an ultimate skill.
#pragma once

#include "battle/scene/GameScene.h"

namespace moonleaf {

class Seal : Collaborator {
 public:
  using Collaborator::Collaborator;

  bool HoldsControl() const { return AnyShown({SealUI}); }

  void ShowSealUI();

  Ref<SceneObject> SealUI;
};

}  // namespace moonleaf
