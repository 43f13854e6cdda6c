// Shows the element orbs that the hero has learned, evenly spread. Each child holds a pair of
// opposite orbs.
#pragma once

#include "engine/scene/Component.h"

namespace moonleaf {

class LoopBuff final : public Component {
 public:
  Ref<SceneObject> fire;
  Ref<SceneObject> thunder;
  Ref<SceneObject> ice;
  bool isCanShow = true;

 private:
  void OnUpdate() override;
  // Shows or hides the orb, and tells which.
  bool CheckBuff(int skillID, Ref<SceneObject> buff) const;
};

}  // namespace moonleaf
