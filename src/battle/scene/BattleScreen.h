// The parts of the display that are always there, and the places for those that come and go.
#pragma once

#include <string>

#include "battle/scene/GameScene.h"

namespace moonleaf {

class CanvasGroup;

class BattleScreen : Collaborator {
 public:
  using Collaborator::Collaborator;

  void PlayTip(std::string titleText, std::string dscText);
  void PlayHurtBox();
  void UpdateWaveBar();

  // Set in the scene.
  Ref<SceneObject> tipArrowParent;
  Ref<SceneObject> NumParent;  // of floating texts
  Ref<SceneObject> particleParent;
  Ref<CanvasGroup> HurtBox;
};

}  // namespace moonleaf
