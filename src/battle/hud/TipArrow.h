// Arrows on the screen's edges that point to a creature out of view.
#pragma once

#include "engine/scene/Component.h"

namespace moonleaf {

class Bio;

class TipArrow final : public Component {
 public:
  void Init(Bio& creature);

  Ref<SceneObject> up;
  Ref<SceneObject> down;
  Ref<SceneObject> left;
  Ref<SceneObject> right;

 private:
  static constexpr float kFirstDelay = 0.5f;  // seconds, for the camera to settle

  void OnStep() override;
  void Show(Ref<SceneObject> arrow, bool isShow);
  // Moves the arrow along its edge to where the creature is.
  void Follow(SceneObject& arrow);

  Ref<Bio> bio;
  float delayTime = kFirstDelay;
};

}  // namespace moonleaf
