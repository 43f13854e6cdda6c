// How a crawler finds its way round blocks: short feelers at the corners of its box, and the turn
// that each pattern of touches calls for.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

namespace moonleaf {

class SceneObject;

// The side of the block that it clings to, then the way it crawls.
enum class WallDir {
  empty,
  upleft,
  upright,
  downleft,
  downright,
  leftup,
  leftdown,
  rightup,
  rightdown,
};

class Feelers {
 public:
  static constexpr float kReach = 0.1f;

  struct Turn {
    int x;
    int y;
    WallDir dir;
  };

  Feelers(const Bounds& box, LayerMask ground);

  bool IsUnderPlatform() const;
  // Nothing where the way goes straight on.
  std::optional<Turn> FindTurn(WallDir dir) const;

 private:
  unsigned touching_ = 0;
  unsigned onPlatform_ = 0;
};

// Puts a drawing's feet on the surface and its head the way it crawls.
void OrientCrawler(SceneObject& drawing, WallDir dir, bool isArtMirrored);

}  // namespace moonleaf
