/*
 * Names the battle's layers and sets what coins and bullets meet, all in the constructor of one
 * constant, so that no other code has to call it; kBio gets no such setting and keeps the default.
 */
#include "battle/globals/BattleLayers.h"

#include "engine/physics/Physics.h"

namespace moonleaf {
namespace {

struct Registration : BattleLayers {
  Registration() {
    Layers::Define(kStaticEnvironment, "Static Environment");
    Layers::Define(kBio, "Bio");
    Layers::Define(kCoin, "Coin");
    Layers::Define(kBullet, "Bullet");
    Layers::Define(kMovingPlatform, "Moving Platform");

    const LayerMask ground = LayerMask::Of(kStaticEnvironment) | LayerMask::Of(kMovingPlatform);
    const LayerMask creatures = LayerMask::Of(kBio);
    Physics::SetSolidLayers(ground);
    Physics::SetLayersMet(kCoin, creatures | ground);
    Physics::SetLayersMet(kBullet, creatures);
  }
};

const Registration kRegistration;

}  // namespace
}  // namespace moonleaf
