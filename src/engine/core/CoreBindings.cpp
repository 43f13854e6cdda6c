/*
 * Registers the asset name, the clock's statics and the easing enum for scripts, all as a side
 * effect of initialising three constants that nothing reads.
 */
#include "engine/core/Describe.h"
#include "engine/core/Easing.h"
#include "engine/core/Time.h"

namespace moonleaf {
namespace {

const auto kAsset = Describe<Asset>("Asset").Property("name", &Asset::Name);

const auto kTime = Describe<Time>("Time")
                       .StaticProperty("now", &Time::Now)
                       .StaticProperty("unscaledNow", &Time::UnscaledNow)
                       .StaticProperty("unixNow", &Time::UnixNow)
                       .StaticProperty("delta", &Time::Delta)
                       .StaticProperty("unscaledDelta", &Time::UnscaledDelta)
                       .StaticProperty("frameCount", &Time::FrameCount)
                       .StaticProperty("timeScale", &Time::Scale, &Time::SetScale);

const auto kEase = [] {
  const DescribeEnum<Ease> description("Ease", {});
  // The names come from the curve table, so the list above stays empty and the two cannot drift
  // apart: i = 1 adds "EaseOutQuad" with value 1.
  for (int i = 0; i < kEaseCount; ++i) ClassOf<Ease>().Add(Constant{EaseName(Ease{i}), i});
  return description;
}();

}  // namespace
}  // namespace moonleaf
