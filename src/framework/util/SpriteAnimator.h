// Cycles the sprite of its object's sprite renderer through a list.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace moonleaf {

class Sprite;
class SpriteRenderer;

class SpriteAnimator : public Component {
 public:
  std::vector<std::shared_ptr<Sprite>> m_clips;
  float frameTime = 0.1f;  // seconds per sprite
  int frame = 0;           // the sprite shown; a template sets the first

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Show(int index);

  Ref<SpriteRenderer> m_sprite;
  float curFrameTime = 0;
};

}  // namespace moonleaf
