/*
 * Ends effects along with what they depend on: a particle system that stops, a creature that dies,
 * or a holder's last child. ParticleSystemSort stands apart and only assigns layers at the start.
 */
#include "battle/hud/EffectParts.h"

#include "battle/creature/Bio.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {

void DestructParticle::OnCreate() {
  ps = Owner().Get<ParticleSystem>();
  if (!ps) return;
  ps->looping = false;
  // Playing is left to OnStart, by which time the stop handler below is connected.
  ps->playOnCreate = false;
  ps->onStopped.Connect(*this, [this] {
    Owner().Destroy();
    Invoke(overCallback);
  });
}

void DestructParticle::OnStart() {
  if (ps) ps->Play();
}

void CheckLoopParticle::OnUpdate() {
  constexpr float kLingerSeconds = 1;
  if (bio && !bio->isDead) return;
  Owner().SetActive(false);
  Owner().Destroy(kLingerSeconds);
}

void FollowMe::OnStep() {
  // Once the followed object is gone, the holder stays where it was until its effects have ended.
  if (tr) Owner().SetPosition(tr->Position());
  if (bio) {
    for (SceneObject* effect : Owner().Children()) effect->SetActive(!bio->isFlashing);
  }
  if (Owner().ChildCount() == 0) Owner().Destroy();
}

// Between steps the picture keeps up with that of the followed object.
void FollowMe::OnLateUpdate() {
  if (tr) Owner().SetDrawOffset(tr->ToDrawn().origin - Owner().Position());
}

void ParticleSystemSort::OnStart() {
  for (ParticleSystem* system : Owner().GetAllBelow<ParticleSystem>(true)) {
    system->sortingLayer = curLayer;
  }
}

}  // namespace moonleaf
