// A hero, monsters and a gunner in a small room, and the means to follow the bullets they fire.
#pragma once

#include "engine/physics/RigidBody.h"
#include "support/WeaponFixture.h"

namespace moonleaf::test {

class BulletFixture : public WeaponFixture {
 protected:
  SceneObject& Shot() const { return Bullets().at(0)->Owner(); }
  Vec2 Velocity() const { return Shot().Require<RigidBody>().velocity; }

  // The places that the only bullet passes until it ends.
  std::vector<Vec2> Trace() const {
    std::vector<Vec2> places;
    for (; !Bullets().empty(); RunSteps(1)) places.push_back(Shot().Position());
    return places;
  }
};

}  // namespace moonleaf::test
