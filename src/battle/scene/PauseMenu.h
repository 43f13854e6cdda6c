// The pause and exit panels, and the short countdown that resumes play.
#pragma once

#include "battle/scene/GameScene.h"
#include "engine/core/Signal.h"

namespace moonleaf {

class Template;
class Toggle;

class PauseMenu : Collaborator {
 public:
  using Collaborator::Collaborator;

  // Hides the way home during the player's first run.
  void Init();
  // Each frame of a loaded room.
  void PauseCoolUIUpdate();
  bool HoldsControl() const { return AnyShown({PauseUI, PauseCoolUI}); }

  // Not during a countdown, a revive offer or the result.
  bool CanPause() const;
  // Counts down from three, sets the game going again, and runs the callback.
  void PlayCoolTime(Action closeCallback = {});

  // Buttons.
  void Pause();
  void PauseClose();
  void ShowExitUI();
  void CloseExitUI();
  void MusicSwitch();
  void SoundSwitch();

  // Set in the scene.
  Ref<SceneObject> PauseUI;
  Ref<SceneObject> PauseUIParent;  // of the skill cards
  Ref<SceneObject> PauseCoolUI;
  Ref<SceneObject> ExitUI;
  Ref<Toggle> musicToggle;
  Ref<Toggle> soundToggle;
  std::shared_ptr<Template> smallSkillItem;

  Action pauseCloseCallback;  // runs once, when the pause panel closes

 private:
  void ShowSkillCards() const;

  float pauseTime_ = 1;
  Action coolTimeCloseCallback_;
};

}  // namespace moonleaf
