// The score of an arena run.
#pragma once

#include "battle/scene/GameScene.h"

namespace moonleaf {

struct GameLevelsSetting;

class ArenaScore : Collaborator {
 public:
  using Collaborator::Collaborator;

  // Restores the score and whether the banner was shown, and shows the bar in the arena alone.
  void ReadAreaScore();
  // Takes over what a kill scores in the room of that row.
  void ReadLevelScore(const GameLevelsSetting& row);

  // A kill's first score pick-up has reached the label.
  void UpdateAreaScoreBySmall();
  void UpdateAreaScoreByBoss();
  // Banks the room's score.
  void SaveAreaScore();
  // Where score pick-ups fly to, in the world.
  Vec2 LabelPosition() const;
};

}  // namespace moonleaf
