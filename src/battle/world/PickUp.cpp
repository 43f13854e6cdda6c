/*
 * Supplies the motion that all drops share: a throw, a homing flight and the removal. Subclasses
 * call `FlyTo` on each step and then check `isTouchPlayer`, which stays set once it is true.
 */
#include "battle/world/PickUp.h"

#include "battle/creature/Player.h"
#include "battle/globals/Globals.h"
#include "battle/scene/Room.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/CameraAdapter.h"

namespace moonleaf {
namespace {

constexpr int kScatter = 5;  // pixels

}  // namespace

void PickUp::Throw(Vec2 origin, float lean, float speed) {
  Random& dice = Random::Game();
  const Vec2 scatter{dice.Range(-kScatter, kScatter), dice.Range(-kScatter, kScatter)};
  Owner().SetPosition(origin + scatter / CameraAdapter::pixelsToUnits);
  Owner().SetActive(true);
  // Normalizing keeps the speed exact whatever the lean: (0.5, 1) becomes about (0.45, 0.89).
  rb().velocity = Normalized({dice.Range(-lean, lean), 1}) * speed;
}

void PickUp::Aim(Vec2 targetPos) { Owner().SetRotation(AngleOf(targetPos - Owner().Position())); }
// The action is emptied before it runs, so a call from inside it cannot run it again.
void PickUp::Bomb() { Invoke(std::exchange(bomb, {})); }

bool PickUp::IsHero(const Collider& other) {
  return CurHero() && CurHero()->displayCollider.Get() == &other;
}

RigidBody& PickUp::rb() const { return Owner().Require<RigidBody>(); }
CircleCollider& PickUp::c2d() const { return Owner().Require<CircleCollider>(); }

// A step that would carry it past the goal arrives too, or it could swing around it for ever.
void PickUp::FlyTo(Vec2 goal, float reach) {
  Aim(goal);
  // Relies on `Aim` having just turned the object's right side to the goal.
  rb().velocity = Owner().Right() * flySpeed;
  isTouchPlayer |= Distance(Owner().Position(), goal) <= std::max(reach, flySpeed * Time::kStep);
}

void PickUp::Vanish() {
  Owner().SetActive(false);
  Owner().Destroy();
}

}  // namespace moonleaf
