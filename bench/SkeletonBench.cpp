/*
 * Times frames of N animated skeletons that share one SkeletonData, built here from JSON text and
 * a one-picture atlas. Each of the 600 rounds times the frame's update and the building of its
 * picture separately. The medians of the two lists give the cost of a creature out of sight and of
 * one that is drawn.
 */
#include <fmt/format.h>

#include "Bench.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/app/Frame.h"
#include "engine/core/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf::bench {
namespace {

constexpr int kLimbs = 12;
constexpr int kFrames = 600;

// Somewhat more than a monster has: every limb is drawn, turned and scaled.
std::shared_ptr<SkeletonData> Creature() {
  ValueMap bones, slots, keys;
  for (int i = 0; i < kLimbs; ++i) {
    // The same name goes into all three maps, which ties a limb's slot and keys to its bone.
    const std::string name = std::to_string(i);
    bones.push_back({name, ParseJson(R"({"at": [4, -20]})")});
    slots.push_back({name, ParseJson("{}")});
    // The keys at 1 repeat those at 0, so the loop closes without a jump.
    keys.push_back({name, ParseJson(R"({"rotate": [[0, 0], [0.5, 30], [1, 0]],
                                        "scale": [[0, 1, 1], [0.5, 1, 1.1], [1, 1, 1]]})")});
  }
  // Doubled braces are fmt's way to write a single one; the plain pairs take the three maps.
  const Value source = ParseJson(fmt::format(
      R"({{"bones": {}, "slots": {}, "animations": {{"idle": {{"duration": 1, "bones": {}}}}}}})",
      ToJson(Value(bones)), ToJson(Value(slots)), ToJson(Value(keys))));
  const SpriteAtlas atlas(
      "limbs", {{Picture(1, 1).ToPng()}, {{"limb", 0, 0, 0, 1, 1, {20, 20}, {10, 10}, {}}}});
  // Whatever name is asked for, the answer is the one limb sprite. The lambda refers to the local
  // atlas, so it must not be called after this function returns.
  return std::make_shared<SkeletonData>("creature", source,
                                        [&](auto&) { return atlas.GetSprite("limb"); });
}

void AnimateCreatures(int count) {
  SceneObject::Create("camera").Add<Camera>();
  const auto data = Creature();
  for (int i = 0; i < count; ++i) {
    auto& creature = SceneObject::Create("creature").Add<SkeletonRenderer>();
    creature.SetData(data);
    // Spreads the creatures over the one-second loop, so they do not all share a pose: number 15
    // of 30 starts at 0.5.
    creature.SetAnimation(0, "idle", true).time = Ratio(i, count);
  }
  std::vector<double> unseen, drawing;
  for (int i = 0; i < kFrames; ++i) {
    unseen.push_back(Microseconds([] { RunFrame(1.0 / 60); }));
    drawing.push_back(Microseconds(Rendering::BuildFrame));
  }
  std::ranges::sort(unseen);
  std::ranges::sort(drawing);
  // The second figure is the sum of two medians, not the median of whole frames.
  fmt::print("us_per_unseen_frame={:.1f}\nus_per_frame={:.1f}\n", unseen[kFrames / 2],
             unseen[kFrames / 2] + drawing[kFrames / 2]);
}

const Benchmark kSkeletons("skeletons", 30, AnimateCreatures);

}  // namespace
}  // namespace moonleaf::bench
