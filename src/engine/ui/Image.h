// Fills its rectangle with a sprite, or without one with plain colour. A rectangle that has been
// given no size takes the sprite's when the image is created.
#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace moonleaf {

class Sprite;

enum class ImageType {
  Sliced,  // a sprite without a border is simply stretched
  Simple,
  Tiled,
  Fit,  // as large as fits without distortion
};

// Which part of the picture shows while the fill amount is below 1.
enum class FillMethod { Horizontal, Vertical, Radial, RadialCounterClockwise };

class Image : public Graphic {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  ImageType Type() const { return type_; }
  void SetType(ImageType type);

  // From 0 to 1, counted from the left, from the bottom, or around from twelve o'clock.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);

  // Gives the rectangle the size of the sprite, if there is one.
  void SetNativeSize();

 protected:
  void OnCreate() override;

 private:
  void FillMesh(Mesh& mesh) override;
  void AddPicture(Mesh& mesh) const;

  std::shared_ptr<Sprite> sprite_;
  ImageType type_ = ImageType::Sliced;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fillAmount_ = 1;
};

}  // namespace moonleaf
