// Dresses one of the hero's bullets in the element that he has learned last.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace moonleaf {

class Bullet;
class Template;

class PlayerBullet final : public Component {
 public:
  enum class EffType { Normal, Thunder, Fire, Poison, Ice };

  void InitType() const;
  void SetAni(EffType type) const;

  Ref<Bullet> bullet;
  // All three go by EffType.
  std::vector<std::shared_ptr<Template>> effByBio;
  std::vector<std::shared_ptr<Template>> effByEnv;
  std::vector<Ref<SceneObject>> effAni;
};

}  // namespace moonleaf
