// The run's own level and its experience bar. A level-up is stored only when its offer has closed,
// so a restart in between performs it again.
#pragma once

#include "battle/scene/GameScene.h"

namespace moonleaf {

class SkeletonGraphic;
class Slider;
class Text;

class BattleLevel : Collaborator {
 public:
  using Collaborator::Collaborator;

  // Restores level and experience, and sets the bar to them.
  void Restore();
  // Stores it, but leaves the bar alone.
  void AddExp(int amount);
  // Each frame.
  void UpdateTexts();

  // Moves the bar to the current experience, levelling up on the way.
  void UpdatePlayerBar();
  // Whether the experience completes the level.
  bool IsBarFull() const;
  void PlayLevelBarAni();

  // Set in the scene.
  Ref<Slider> levelBar;
  Ref<Text> level;
  Ref<Text> exp;  // these two are optional
  Ref<Text> expData;
  Ref<SkeletonGraphic> levelSgAni;

  int curBattleLevel = 1;
  int curBattleLevelOld = 1;  // the level whose offer was shown last

 private:
  void ShowLevel() const;
  void Save() const;
  void LevelUp();
  void CloseLevelUp();

  int curBattleExp_ = 0;
  int curBattleExpMax_ = 0;
  bool isUpdateBarPlaying_ = false;
};

}  // namespace moonleaf
