/*
 * Senses the surroundings of a rolling object with short rays and keeps its count of wall hits.
 * Subclasses probe once a step, steer by the answer and end themselves when `wallPass` runs out.
 */
#include "battle/world/RollingHazard.h"

#include "battle/creature/Player.h"
#include "battle/globals/Globals.h"
#include "battle/hud/ParticleManager.h"
#include "battle/scene/Room.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {

RollingHazard::Surroundings RollingHazard::Probe() {
  constexpr float kGroundReach = 1.2f, kWallReach = 1.1f;  // times the radius
  const auto feel = [this](Vec2 direction, float reach) {
    // The ray starts at the centre, so a radius of 0.5 reaches 0.6 down and 0.55 sideways.
    return Physics::Cast(Sweep::Ray(c2d->GetBounds().Center(), direction, c2d->Radius() * reach),
                         CurRoom().sel);
  };
  const RaycastHit below = feel(kDown, kGroundReach);
  const bool onGround = below && below.collider->Owner().Name() == "land";
  const Vec2 wall = feel(kRight, kWallReach) ? kRight : feel(kLeft, kWallReach) ? kLeft : Vec2{};
  if (wall != Vec2{}) {
    // From 3, the first two hits leave 2 and 1 and play the effect; the third leaves 0 and is
    // silent here.
    wallPass = onGround && isOnceFloorByWall ? 0 : wallPass - 1;
    if (wallPass > 0) Play(effByEveryClearEnv);
  }
  return {onGround, wall};
}

void RollingHazard::Play(const std::shared_ptr<Template>& effect) const {
  Globals::gameScene->particleMgr->PlayPE(effect.get(), Owner().Position());
}

void RollingHazard::KnockBack(const Bio& attacker, Bio& victim) const {
  Bio::Dash(attacker, victim, Owner().Position(), false, 0);
  Play(effByBio);
}

}  // namespace moonleaf
