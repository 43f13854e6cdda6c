#include "engine/render/FollowCamera.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {
namespace {

// The share of the way that is left after the damping time.
constexpr float kRemainder = 0.01f;

float ShareCovered(float damping) {
  return damping > 0 ? 1 - std::pow(kRemainder, Time::Delta() / damping) : 1;
}

}  // namespace

void FollowCamera::JumpToTarget() { Owner().SetPosition(Confined(Goal())); }

// Heading for a confined goal lets it slow down before a wall instead of hitting it.
void FollowCamera::OnLateUpdate() {
  const Vec2 here = Confined(Owner().Position());
  const Vec2 slack = glm::clamp(Goal() - here, -deadZone / 2.0f, deadZone / 2.0f);
  const Vec2 way = Confined(Goal() - slack) - here;
  Owner().SetPosition(here + way * Vec2(ShareCovered(damping.x), ShareCovered(damping.y)));
}

// Where the target is drawn, which moves smoothly between physics steps.
Vec2 FollowCamera::Goal() const {
  return target ? target->ToDrawn().origin + offset : Owner().Position();
}

Vec2 FollowCamera::Confined(Vec2 center) const {
  if (!confiner) return center;
  const Bounds room = confiner->GetBounds();
  const Vec2 play = glm::max(room.Size() - Owner().Require<Camera>().ViewSize(), 0.0f) / 2.0f;
  return glm::clamp(center, room.Center() - play, room.Center() + play);
}

}  // namespace moonleaf
