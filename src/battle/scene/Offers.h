// The panels of skill cards: at the awakening, at a level-up and at the healer.
#pragma once

#include "battle/scene/GameScene.h"

namespace moonleaf {

class Offers : Collaborator {
 public:
  using Collaborator::Collaborator;

  // Restores the cards of a pending offer, and its re-rolls.
  void ReadCurTryWakeList();
  bool HoldsControl() const { return AnyShown({AwardUI, WakeUI, LevelWakeUI, HealthUI, BoxUI}); }

  // Opens the offer that is due, if any.
  void TryShowWakeUI();

  // Set in the scene.
  Ref<SceneObject> AwardUI;
  Ref<SceneObject> WakeUI;
  Ref<SceneObject> LevelWakeUI;
  Ref<SceneObject> HealthUI;
  Ref<SceneObject> BoxUI;
};

}  // namespace moonleaf
