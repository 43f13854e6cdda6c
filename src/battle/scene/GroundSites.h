// The places of the room where a creature can stand, and chains of them that lead to a target.
#pragma once

#include <vector>

#include "battle/combat/CombatTypes.h"
#include "battle/scene/GameScene.h"

namespace moonleaf {

struct PosInfo {
  Vec2 pos;
  float targetMag = 0;  // the distance to the target, set by FindPath
};

class GroundSites : Collaborator {
 public:
  using Collaborator::Collaborator;

  // From left to right, trying a column every so many pixels.
  std::vector<PosInfo> ScanGroundSite(const Bio& bio, int pixels) const;
  static std::vector<PosInfo> FindPath(const Bio& fire, const Bio& target,
                                       std::vector<PosInfo> fireCanPoint);
};

}  // namespace moonleaf
