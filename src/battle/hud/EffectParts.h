// The small components that manage an effect's life. ParticleManager adds the first three.
#pragma once

#include "engine/core/Signal.h"
#include "engine/render/Renderer.h"

namespace moonleaf {

class Bio;
class ParticleSystem;

// Plays the particle system on its object once, calls back, and destroys the object.
class DestructParticle : public Component {
 public:
  Action overCallback;

 private:
  void OnCreate() override;
  void OnStart() override;

  Ref<ParticleSystem> ps;
};

// Ends a looping effect when its creature is dead or gone.
class CheckLoopParticle : public Component {
 public:
  Ref<Bio> bio;

 private:
  void OnUpdate() override;
};

// A holder of effects that follows an object, hides them while the creature is flashing, and goes
// when the last of them has.
class FollowMe : public Component {
 public:
  Ref<SceneObject> tr;
  Ref<Bio> bio;

 private:
  void OnStep() override;
  void OnLateUpdate() override;
};

// Puts all particle systems at and below its object on one sorting layer.
class ParticleSystemSort : public Component {
 public:
  SortingLayer curLayer = SortingLayer::Default;

 private:
  void OnStart() override;
};

}  // namespace moonleaf
