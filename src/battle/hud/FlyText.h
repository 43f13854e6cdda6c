// A number or a word that pops up in the world, fades with all below it, and destroys itself.
#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace moonleaf {

class SpriteRenderer;
class WorldText;

class FlyText final : public Component {
 public:
  static constexpr std::string_view kLevelUp = "LevelUp";

  // `pictureKey` names a row of PictureLanguage.csv; without such a row no picture shows.
  void Show(std::string_view text, std::string_view pictureKey);

  Ref<WorldText> label;
  Ref<SpriteRenderer> img;  // optional
  Ref<SceneObject> mid;     // shown only with the picture
  std::string typeKey;
  bool isRandPos = true;
  float scale = 1;

 private:
  void OnStart() override;

  Tween PopUp(float rise, Vec2 size);
  Tween FadeOut();
};

}  // namespace moonleaf
