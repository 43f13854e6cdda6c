/*
 * Greys groups of images and turns single ones, with a countdown in x_ that decides when
 * RotateSprite turns.
 */
#include "framework/ui/ImageHelpers.h"

#include "engine/scene/SceneObject.h"

namespace moonleaf {

void UIGray::SetIsGray(bool isGray) {
  if (std::exchange(isGray_, isGray) != isGray) SetGray(isGray);
}

void UIGray::SetGray(bool isGray) {
  for (Image* image : Owner().GetAllBelow<Image>()) image->grey = isGray;
}

void UIGray::OnCreate() {
  isGray_ = isOnStartGray;
  SetGray(isGray_);
}

void RotateSprite::OnCreate() {
  image_ = Owner().Require<Image>();
  x_ = speed;
}

void RotateSprite::OnUpdate() {
  constexpr float kSmoothTurn = 10;
  constexpr float kSteppedTurn = -5;
  if (!image_) return;
  if (type == kSmooth) {
    // With speed 10 the first update brings x_ to 0 and turns nothing; later ones find it negative
    // and turn by -10.
    x_ -= speed;
    if (x_ != 0) image_->Owner().Rotate(x_ < 0 ? -kSmoothTurn : kSmoothTurn);
  } else if (type == kStepped && --x_ < 0) {
    image_->Owner().Rotate(kSteppedTurn);
    x_ = speed;
  }
}

}  // namespace moonleaf
