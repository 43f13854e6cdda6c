// The guide of chapter 0, which teaches the controls step by step. The maps open and close the
// steps with triggers named "NoviceStart_<room>_<step>" and "NoviceEnd_<room>_<step>", and end the
// tutorial with one named "NoviceFinish".
#pragma once

#include <string_view>

#include "battle/scene/GameScene.h"

namespace moonleaf {

class SkeletonGraphic;

class Tutorial : Collaborator {
 public:
  using Collaborator::Collaborator;

  // Opens the first step.
  void Begin();

  // The hero has touched a trigger, which may be a mark that opens or closes a step.
  void Touch(Collider& trigger);
  void TryNoviceNext();
  // The first step's button.
  void NoviceFirstClose();
  void ShowNoviceResultUI();

  // Set in the scene.
  Ref<SceneObject> NoviceUI;
  Ref<SkeletonGraphic> noviceTipAni;
  Ref<SceneObject> NoviceResultUI;
  Ref<SkeletonGraphic> noviceResultFan;

  bool hasAirJump = true;

 private:
  void NoviceNext();
  void NoviceClose();
  void UnlockControls();
  void PlayNoviceTipAni(std::string_view aniName, int intoNoviceID, float delay);
  void StopNoviceTipAni() const;
  void PlayTitleTip(std::string_view text) const;

  int noviceID_ = 0;
  bool curNoviceOK_ = false;  // the step before `noviceID_` is closed, and this one not yet open
};

}  // namespace moonleaf
