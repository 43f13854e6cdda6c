// The score of an arena run.
#pragma once

#include "battle/scene/GameScene.h"

namespace moonleaf {

class CountingNumber;
class RectTransform;
class SkeletonGraphic;
struct GameLevelsSetting;

class ArenaScore : Collaborator {
 public:
  using Collaborator::Collaborator;

  // Restores the score and whether the banner was shown, and shows the bar in the arena alone.
  void ReadAreaScore();
  // Takes over what a kill scores in the room of that row.
  void ReadLevelScore(const GameLevelsSetting& row);

  // A kill's first score pick-up has reached the label.
  void UpdateAreaScoreBySmall() { Gain(curLevelSmallSorceParm_); }
  void UpdateAreaScoreByBoss() { Gain(curLevelBossSorceParm_); }
  // Banks the room's score.
  void SaveAreaScore();
  // Where score pick-ups fly to, in the world.
  Vec2 LabelPosition() const;

  int Score() const { return FloorToInt(curArenaPassScore_ + allArenaPassScore_); }
  // The share that is added at the end, and the score with it.
  float GetScoreBuffNum() const;
  int FinalScore() const;

  // Set in the scene.
  Ref<SceneObject> arenaBar;
  Ref<CountingNumber> arenaScoreAni;  // on the label
  Ref<SkeletonGraphic> arenaScoreAddAni;
  Ref<RectTransform> highScore;  // the banner, waiting left of the screen

 private:
  void Gain(float score);
  void UpdateAreaScore(bool isPlayAni);
  void PlayLeftOutToRightAni(RectTransform& ani);

  float curArenaPassScore_ = 0;  // not yet banked
  float allArenaPassScore_ = 0;
  float curLevelSmallSorceParm_ = 0;
  float curLevelBossSorceParm_ = 0;
  bool isHighScoreAniPlayed_ = false;
};

}  // namespace moonleaf
