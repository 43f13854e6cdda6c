/*
 * Moves platforms by a velocity or to set positions, keeping the place before each move so that
 * LastMove can tell how far it went.
 */
#include "battle/movement/MovingPlatform.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {

void MovingPlatform::SetVelocity(Vec2 velocity) {
  _velocity = velocity;
  _velocitySet = true;
}

Vec2 MovingPlatform::position() const { return Owner().Position(); }

void MovingPlatform::SetPosition(Vec2 newPosition) {
  _previousPosition = position();
  _velocity = {};
  _velocitySet = false;
  Owner().SetPosition(newPosition);
}

// With a body, its picture is smoothed between steps like those of its riders.
void MovingPlatform::OnCreate() { Owner().GetOrAdd<RigidBody>().isKinematic = true; }

void MovingPlatform::OnStart() { _previousPosition = position(); }

void MovingPlatform::OnStep() {
  // Going on when positions drive it would overwrite the place saved by SetPosition and make
  // LastMove zero.
  if (!_velocitySet) return;
  _previousPosition = position();
  Owner().Move(_velocity * Time::kStep);
}

void PlatformShuttle::OnStart() {
  platform_ = Owner().Require<MovingPlatform>();
  home_ = Owner().Position();
}

void PlatformShuttle::OnStep() {
  if (!platform_) return;
  // Wraps at 1: with a period of 4, 3 seconds give phase 0.75, halfway home.
  phase_ = std::fmod(phase_ + Ratio(Time::kStep, period), 1.0f);
  platform_->SetPosition(home_ + travel * ShareAt(phase_));
}

}  // namespace moonleaf
