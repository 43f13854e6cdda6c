/*
 * Describes the particle manager and two of the effect components under text names during static
 * initialization.
 */
#include "battle/hud/EffectParts.h"
#include "battle/hud/ParticleManager.h"
#include "engine/core/Describe.h"
#include "engine/scene/Template.h"

namespace moonleaf {
namespace {

const auto kParticleManager = Describe<ParticleManager, Component>("ParticleManager")
                                  .Field("preloadList", &ParticleManager::preloadList);

// Only the type is described; overCallback is not listed, so it is left to code to set.
const auto kDestructParticle = Describe<DestructParticle, Component>("DestructParticle");

const auto kParticleSystemSort = Describe<ParticleSystemSort, Component>("ParticleSystemSort")
                                     .Field("curLayer", &ParticleSystemSort::curLayer);

}  // namespace
}  // namespace moonleaf
