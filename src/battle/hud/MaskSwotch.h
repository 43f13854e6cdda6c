// Fades the screen to black and back, also while the game is paused.
#pragma once

#include "engine/scene/Component.h"

namespace moonleaf {

class Graphic;

class MaskSwotch final : public Component {
 public:
  // From clear to black, or from black to clear.
  void Play(bool toBlack);

  Ref<Graphic> rawImage;
  float time = 5;  // seconds

 private:
  void OnUpdate() override;
  void Cover(float alpha);

  bool isMask = false;
  float curTime = 0;
};

}  // namespace moonleaf
