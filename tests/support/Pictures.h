// Small sprites made in memory, and checks on the pixels of a screenshot.
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <ostream>

#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"

namespace moonleaf {

inline void PrintTo(Pixel p, std::ostream* out) {
  *out << '(' << +p.r << ", " << +p.g << ", " << +p.b << ')';
}

namespace test {

inline constexpr Pixel kRedPixel{255, 0, 0, 255};
inline constexpr Pixel kGreenPixel{0, 255, 0, 255};
inline constexpr Pixel kBluePixel{0, 0, 255, 255};
inline constexpr Pixel kWhitePixel{255, 255, 255, 255};
inline constexpr Pixel kBlackPixel{0, 0, 0, 255};

// An atlas of one sprite, "sprite": the whole picture at a texel to the pixel, pivoted in its
// centre.
inline PackedAtlas AtlasOf(const Picture& picture, Border border = {}) {
  const Vec2 size(picture.width, picture.height);
  return {{picture.ToPng()},
          {{"sprite", 0, 0, 0, picture.width, picture.height, size, size / 2.0f, border}}};
}

inline std::shared_ptr<Sprite> SpriteOf(const Picture& picture, Border border = {}) {
  return SpriteAtlas("test", AtlasOf(picture, border)).GetSprite("sprite");
}

// By screen coordinates, y up.
inline Pixel PixelAt(const Picture& shot, int x, int y) { return shot.At(x, shot.height - 1 - y); }

// The same colour but for rounding.
MATCHER_P(LooksLike, expected, "") {
  constexpr int kTolerance = 3;
  return std::abs(arg.r - expected.r) <= kTolerance && std::abs(arg.g - expected.g) <= kTolerance &&
         std::abs(arg.b - expected.b) <= kTolerance;
}

}  // namespace test
}  // namespace moonleaf
