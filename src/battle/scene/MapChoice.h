// Draws each room's map from the groups that its row offers, and walks the arena through its
// themes.
#pragma once

#include <optional>
#include <string>

#include "battle/scene/GameScene.h"

namespace moonleaf {

class MapChoice : Collaborator {
 public:
  using Collaborator::Collaborator;

  // The name of the current room's map: the stored one, or else a new draw.
  std::optional<std::string> GetRandWeightMap();
};

}  // namespace moonleaf
