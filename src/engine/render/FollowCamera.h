// Moves the camera on its object after a target, without letting the view leave a room.
#pragma once

#include "engine/scene/Component.h"

namespace moonleaf {

class FollowCamera : public Component {
 public:
  Ref<SceneObject> target;
  // The view stays within its bounds, and is centred on them where it is the larger.
  Ref<Collider> confiner;
  Vec2 offset;               // From the target to the point that is followed.
  Vec2 damping{0.6f, 0.9f};  // Seconds of game time in which it all but catches up.
  Vec2 deadZone;             // The size of the box around the view's centre in which it lets be.

  void JumpToTarget();

 private:
  void OnLateUpdate() override;
  Vec2 Goal() const;
  Vec2 Confined(Vec2 center) const;
};

}  // namespace moonleaf
