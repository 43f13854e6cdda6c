// Building a frame of moving, turning sprites from two atlases, without the graphics driver's
// share.

#include <fmt/format.h>

#include "Bench.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf::bench {
namespace {

constexpr int kFrames = 600;
constexpr int kSide = 32;

// Each call makes a new atlas, so the two sprites in Run never come from the same one, though
// their pictures are equal. The sprite is held by shared_ptr and outlives the temporary atlas
// here.
std::shared_ptr<Sprite> SpriteInItsOwnAtlas() {
  const PackedSprite sprite{"square", 0, 0, 0, kSide, kSide, Vec2(kSide), Vec2(kSide / 2)};
  return SpriteAtlas("bench", {{Picture(kSide, kSide).ToPng()}, {sprite}}).GetSprite(sprite.name);
}

void Run(int count) {
  SceneObject::Create("camera").Add<Camera>();
  const std::shared_ptr<Sprite> sprites[] = {SpriteInItsOwnAtlas(), SpriteInItsOwnAtlas()};
  SceneObject& crowd = SceneObject::Create("crowd");
  for (int i = 0; i < count; ++i) {
    auto& renderer = SceneObject::Create("sprite", &crowd).Add<SpriteRenderer>();
    // 2, 3 and 7 have no common factor, so every mix of atlas, layer and blending turns up within
    // 42 sprites.
    renderer.sprite = sprites[i % 2];
    renderer.sortingLayer = i % 3 == 0 ? SortingLayer::monster : SortingLayer::bullet;
    renderer.additive = i % 7 == 0;
  }

  std::vector<double> times;
  for (int frame = 0; frame < kFrames; ++frame) {
    for (int i = 0; i < count; ++i) {
      // 3.0f comes first to keep the division in floating point: of 2000 sprites, number 1000
      // circles at radius 1.5. The moves stay outside the stopwatch.
      crowd.Child(i).SetLocalPosition(Direction(i + frame) * (3.0f * i / count));
      crowd.Child(i).Rotate(1);
    }
    times.push_back(Microseconds(Rendering::BuildFrame));
  }
  std::ranges::sort(times);
  // Builds one more picture to count its batches; its time is not in the list.
  fmt::print("draw_calls={}\n", Rendering::BuildFrame().Batches().size());
  fmt::print("sprites_ms={:.3f}\n", times[kFrames / 2] / 1000);
}

const Benchmark kSprites("sprites", 2000, Run);

}  // namespace
}  // namespace moonleaf::bench
