// The end of a run: its report to the scripts, and the result panel.
#pragma once

#include "battle/scene/GameScene.h"

namespace moonleaf {

class Results : Collaborator {
 public:
  using Collaborator::Collaborator;

  bool HoldsControl() const { return AnyShown({ResultUI}); }

  void GameClear();
  void GameOver();
  // The scripts' answer to an arena report.
  void UpdateResultUTip(int gap, int rank, bool isPlayRankUp);

  // A finished run stores and offers nothing more.
  bool isFinished = false;

  Ref<SceneObject> ResultUI;
};

}  // namespace moonleaf
