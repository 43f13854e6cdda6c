// Something round that travels along the ground and ends after so many wall hits. Only objects
// named "land" are ground to it.
#pragma once

#include <memory>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace moonleaf {

class Bio;
class CircleCollider;
class Template;

class RollingHazard : public Component {
 public:
  Ref<CircleCollider> c2d;
  int wallPass = 3;                // wall hits left
  bool isOnceFloorByWall = false;  // a wall hit on the ground is its last
  std::shared_ptr<Template> effByBio;
  std::shared_ptr<Template> effByEnv;  // without it the end shows no effect at all
  std::shared_ptr<Template> effByEveryClearEnv;
  std::shared_ptr<Template> effByClearEnv;
  Action bomb;

 protected:
  struct Surroundings {
    bool onGround = false;
    Vec2 wall;  // the way to the wall that it has hit; zero without one
  };

  // Feels for the ground and for walls, and counts a wall hit.
  Surroundings Probe();
  void Play(const std::shared_ptr<Template>& effect) const;
  // What follows the damage of a hit.
  void KnockBack(const Bio& attacker, Bio& victim) const;

  Vec2 curDir;
};

}  // namespace moonleaf
