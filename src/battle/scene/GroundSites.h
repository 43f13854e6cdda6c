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

  void InitRoom(const SceneObject& map);

  // From left to right, trying a column every so many pixels.
  std::vector<PosInfo> ScanGroundSite(const Bio& bio, int pixels) const;
  // Hops among the sites that are nearer to the target than `fire`: from the farthest of them up
  // to, but without, the nearest. Empty if there is no such chain.
  static std::vector<PosInfo> FindPath(const Bio& fire, const Bio& target,
                                       std::vector<PosInfo> fireCanPoint);
  // Boxes that only touch do not.
  static bool IsBoundsOverlap(const Bounds& rect1, const Bounds& rect2);

 private:
  std::vector<Ref<Collider>> selCollider2DList_;  // also those that are switched off
};

}  // namespace moonleaf
