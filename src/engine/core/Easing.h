// The standard easing curves. Each takes progress from 0 to 1, which it clamps, and runs from
// exactly 0 to exactly 1; some overshoot on the way.
#pragma once

#include <optional>
#include <string_view>

namespace moonleaf {

enum class Ease {
  EaseInQuad,
  EaseOutQuad,
  EaseInOutQuad,
  EaseInCubic,
  EaseOutCubic,
  EaseInOutCubic,
  EaseInQuart,
  EaseOutQuart,
  EaseInOutQuart,
  EaseInQuint,
  EaseOutQuint,
  EaseInOutQuint,
  EaseInSine,
  EaseOutSine,
  EaseInOutSine,
  EaseInExpo,
  EaseOutExpo,
  EaseInOutExpo,
  EaseInCirc,
  EaseOutCirc,
  EaseInOutCirc,
  Linear,
  Spring,
  EaseInBounce,
  EaseOutBounce,
  EaseInOutBounce,
  EaseInBack,
  EaseOutBack,
  EaseInOutBack,
  EaseInElastic,
  EaseOutElastic,
  EaseInOutElastic,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::EaseInOutElastic) + 1;

float Eased(Ease ease, float progress);

// The derivative by progress. It is infinite where a circular curve stands upright.
float EasedSlope(Ease ease, float progress);

std::string_view EaseName(Ease ease);

// The leading "Ease" may be left out: "OutBack".
std::optional<Ease> EaseByName(std::string_view name);

}  // namespace moonleaf
