// The score of an arena run.
#pragma once

#include "battle/scene/GameScene.h"

namespace moonleaf {

class ArenaScore : Collaborator {
 public:
  using Collaborator::Collaborator;

  // A kill's first score pick-up has reached the label.
  void UpdateAreaScoreBySmall();
  void UpdateAreaScoreByBoss();
  // Banks the room's score.
  void SaveAreaScore();
  // Where score pick-ups fly to, in the world.
  Vec2 LabelPosition() const;
};

}  // namespace moonleaf
