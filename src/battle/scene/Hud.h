// The controls and the displays that frame every room.
#pragma once

#include "battle/scene/GameScene.h"
#include "engine/animation/Tween.h"

namespace moonleaf {

class BossBar;
class CanvasGroup;
class CountingNumber;
class JoystickEx;
class JumpButton;
class MaskSwotch;
class Text;

class Hud : Collaborator {
 public:
  using Collaborator::Collaborator;

  // The counter takes the run's coins at once, or rolls up to them.
  void ShowCoins() const;
  void RollCoins() const;
  // The tutorial does without the pause button and the bars.
  void ShowBars(bool isShown) const;
  void ShowChapterBar();
  // Introduces the room's bosses.
  void ShowBossUI(Action playOver) const;
  // The hint that points to the open portal.
  void PlayGo();
  void StopGo() const;

  // Set in the scene.
  Ref<JoystickEx> joy;
  Ref<JumpButton> jumpButton;
  Ref<SceneObject> PauseBtn;
  Ref<SceneObject> leftBar;
  Ref<SceneObject> RightBar;
  Ref<CountingNumber> cnCoinText;
  Ref<CanvasGroup> ChapterAndPassBar;
  Ref<Text> chapterText;
  Ref<Text> passText;
  Ref<BossBar> bossBar;
  Ref<SceneObject> BossUI;
  Ref<CanvasGroup> gogogo;
  Ref<MaskSwotch> maskSwitch;

 private:
  void ShowBossPortraits() const;

  Tween chapterSequence_;
  Tween gogogoSequence_;
};

}  // namespace moonleaf
