// A platform that carries the creatures that stand on it or cling to it. Its object lies on a layer
// of their movingPlatformLayerMask, and comes before them in the scene so that it moves first.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace moonleaf {

class Fsm2d;

class MovingPlatform final : public Component {
 public:
  Signal<Fsm2d&> onFsmContact;  // a creature has just got on

  // It is driven either by a velocity or by positions; setting one ends the other.
  Vec2 velocity() const { return _velocity; }
  void SetVelocity(Vec2 velocity);
  Vec2 position() const;
  void SetPosition(Vec2 position);

  Vec2 previousPosition() const { return _previousPosition; }
  Vec2 LastMove() const { return position() - _previousPosition; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnStep() override;

  Vec2 _velocity;
  bool _velocitySet = false;
  Vec2 _previousPosition;
};

// Drives the MovingPlatform of its object to and fro, slowing down toward both ends.
class PlatformShuttle final : public Component {
 public:
  Vec2 travel;       // from where it starts to the far end
  float period = 4;  // seconds there and back

  float Phase() const { return phase_; }
  // The share of its travel that it is from home in a phase.
  static float ShareAt(float phase) { return (1 - std::cos(2 * kPi * phase)) / 2; }

 private:
  void OnStart() override;
  void OnStep() override;

  Ref<MovingPlatform> platform_;
  Vec2 home_;
  float phase_ = 0;  // from 0 to 1
};

}  // namespace moonleaf
