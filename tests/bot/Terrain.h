// The bot's picture of a room: what blocks, carries or lifts the hero, as far as it can be
// foreseen.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

namespace moonleaf {
class SceneObject;
}

namespace moonleaf::bot {

struct Piece {
  enum class Kind { Solid, Plank, Wind };

  bool IsSlope() const { return leftTop != rightTop; }
  bool Moves() const { return period > 0; }
  // The height at which a body between these two x rests on it, where it is at home.
  float TopBetween(float left, float right) const;
  // From 0 to 1, and how far it is from home, at a moment of game time.
  float PhaseAt(float time) const;
  Vec2 ShiftAt(float time) const { return Moves() ? travel * ShareAt(time) : Vec2{}; }
  float ShareAt(float time) const;

  Kind kind = Kind::Solid;
  Bounds home;
  float leftTop = 0;
  float rightTop = 0;
  Vec2 travel;
  float period = 0;
  float startPhase = 0;
};

struct Terrain {
  // Times count from the moment of this call.
  static Terrain Of(const SceneObject& map, LayerMask ground);
  // Changes when a piece comes or goes, as the barrier does.
  static int CountColliders(LayerMask ground);

  bool Blocks(const Bounds& body) const;

  Bounds area;
  std::vector<Piece> pieces;
};

}  // namespace moonleaf::bot
