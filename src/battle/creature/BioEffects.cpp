// The effects that a creature shows.
#include "battle/combat/AttrTypeGroup.h"
#include "battle/creature/Bio.h"
#include "battle/globals/Globals.h"
#include "battle/hud/ParticleManager.h"
#include "battle/movement/Fsm2d.h"
#include "battle/scene/GameScene.h"

namespace moonleaf {
namespace {

// Effects go through the scene's ParticleManager, which is looked up at each call, so without a
// game scene the requests are silently dropped. One that follows the creature is filed under its
// name and the guid of the attribute group, and StopEffect must be given the same name to find it.
ParticleManager* Effects() {
  return Globals::gameScene ? Globals::gameScene->particleMgr.Get() : nullptr;
}

}  // namespace

void Bio::PlayWaterSurfaceWaveAni() const {
  const Bounds box = fsm->Box();
  PlayEffectAt("eff_corrugatedwake", {box.Center().x, box.min.y});
}

void Bio::PlayEffect(std::string_view name, bool isLoop) {
  if (ParticleManager* effects = Effects()) {
    effects->PlayFollowPE(name, attr->guid, Owner(), {}, isLoop, isLoop ? this : nullptr);
  }
}

void Bio::StopEffect(std::string_view name) const {
  if (ParticleManager* effects = Effects()) effects->StopFollowPE(name, attr->guid);
}

void Bio::PlayEffectAt(std::string_view name, Vec2 pos) {
  if (ParticleManager* effects = Effects()) effects->PlayPE(name, pos);
}

}  // namespace moonleaf
