// Spins its object.
#pragma once

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {

class Shuriken final : public Component {
 public:
  float speed = 720;  // degrees a second

 private:
  void OnUpdate() override { Owner().Rotate(speed * Time::Delta()); }
};

}  // namespace moonleaf
