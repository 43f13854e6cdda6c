// A spider that scuttles once across a box in the background, along a random straight line. It
// does so when it starts, and then switches its object off.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace moonleaf {

class BoxCollider;

class SpiderBg final : public Component {
 public:
  void Play(Action playover);

  Ref<BoxCollider> box;
  Ref<SceneObject> Spider;  // drawn heading down

 private:
  void OnStart() override;
};

}  // namespace moonleaf
