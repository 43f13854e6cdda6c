// Small components that work on images.
#pragma once

#include "engine/ui/Image.h"

namespace moonleaf {

// Invisible, but it catches touches.
class EmptyImage final : public Image {
 private:
  void FillMesh(Mesh&) override {}
};

// Greys out the active images at and below its object.
class UIGray final : public Component {
 public:
  bool isOnStartGray = false;

  bool IsGray() const { return isGray_; }
  // Does nothing if that is the recorded state already.
  void SetIsGray(bool isGray);
  // Applies the look without recording it.
  void SetGray(bool isGray);

 private:
  void OnCreate() override;

  bool isGray_ = false;
};

// Spins its image clockwise, by the frame and so also while the game is paused.
class RotateSprite final : public Component {
 public:
  static constexpr int kSmooth = 1;   // every frame
  static constexpr int kStepped = 2;  // once in `speed` + 1 frames

  int speed = 10;
  int type = kSmooth;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<Image> image_;
  std::int64_t x_ = 0;
};

}  // namespace moonleaf
