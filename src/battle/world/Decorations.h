// Small parts of maps and effects.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace moonleaf {

// Sits on a map's root, and shows some of its parts only in the elite mode.
class MapRoot final : public Component {
 public:
  std::vector<Ref<SceneObject>> eliteOnly;

 private:
  void OnStart() override;
};

// Scrolls its children, a row of equally wide pictures, without end.
class LoopImg final : public Component {
 public:
  float rollSpeed = 1;  // units a second
  bool isLeft = true;
  int width = 0;  // of one picture

 private:
  void OnStart() override;
  void OnUpdate() override;

  int len = 1;
};

// Whenever its object is shown, it sets it on the solid ground below its parent. It lets a flyer
// carry a mark that belongs on the floor.
class GroundMark final : public Component {
  void OnEnable() override;
};

}  // namespace moonleaf
