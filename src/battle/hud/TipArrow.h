// Arrows on the screen's edges that point to a creature out of view.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace moonleaf {

class Bio;

class TipArrow final : public Component {
 public:
  void Init(Bio& creature);

  Ref<SceneObject> up;
  Ref<SceneObject> down;
  Ref<SceneObject> left;
  Ref<SceneObject> right;
  // Design pixels that the arrows' centres keep from the edges of this object's rectangle: enough
  // to show them whole, and at the top to keep them below the bars there.
  Margins inset;

 private:
  static constexpr float kFirstDelay = 0.5f;  // seconds, for the camera to settle

  void OnStep() override;
  void Show(Ref<SceneObject> arrow, bool isShow);
  // Moves the arrow along its edge to where the creature is.
  void Follow(SceneObject& arrow);
  void KeepInside(SceneObject& arrow) const;

  Ref<Bio> bio;
  float delayTime = kFirstDelay;
};

}  // namespace moonleaf
