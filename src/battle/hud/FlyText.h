// A number or a word that pops up in the world, fades with all below it, and destroys itself.
#pragma once

#include <array>
#include <cstddef>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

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
  void OnUpdate() override;
  void KeepInView();

  // Both take their progress from 0 to 1. They are no tweens, for there can be hundreds of texts.
  void PopUp(float progress);
  void FadeOut(float progress);

  float age_ = 0;  // seconds
  Vec2 start_;
  Vec2 size_;
  float rise_ = 0;
  float fadedSize_ = 1;
  // Room for the usual text and picture within the component, so that fading them waits on no
  // memory far away.
  std::array<std::byte, 4 * sizeof(void*)> nearby_;
  std::pmr::monotonic_buffer_resource inNearby_{nearby_.data(), nearby_.size()};
  std::pmr::vector<WorldText*> texts_{&inNearby_};
  std::pmr::vector<SpriteRenderer*> pictures_{&inNearby_};
};

}  // namespace moonleaf
