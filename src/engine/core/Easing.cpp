/*
 * Computes easing curves and their derivatives from a table indexed by the enum. Each curve
 * returns value and slope together, since both share most of their terms. Templates derive the
 * "out" and "in-out" forms from an "in" curve at compile time. The public functions clamp progress
 * first, so the curves see only 0 to 1.
 */
#include "engine/core/Easing.h"

#include "engine/core/Math.h"
#include "engine/core/Text.h"

namespace moonleaf {
namespace {

struct Sample {
  float value;
  float slope;
};

using Curve = Sample (*)(float);

// Every family is given by its "in" curve; these two make the others of it.
template <Curve In>
Sample Out(float t) {
  // Turns the curve half a circle about its centre. The two sign changes cancel in the slope:
  // quadratic at 0.25 reads 0.75, giving 1 - 0.5625 = 0.4375 with slope 1.5.
  const auto [value, slope] = In(1 - t);
  return {1 - value, slope};
}

template <Curve In>
Sample InOut(float t) {
  const bool first = t < 0.5f;
  const auto [value, slope] = In(2 * (first ? t : 1 - t));
  // The doubled argument and the halved value cancel, so the slope stays as it is. Quadratic at
  // 0.75 reads 0.5, giving 1 - 0.25 / 2 = 0.875 with slope 1.
  return {first ? value / 2 : 1 - value / 2, slope};
}

template <int Exponent>
Sample Power(float t) {
  // Ends as t to the power Exponent - 1, which serves both the value and the derivative.
  float lower = 1;
  for (int i = 1; i < Exponent; ++i) lower *= t;
  return {lower * t, Exponent * lower};
}

Sample Linear(float t) { return {t, 1}; }
Sample Sine(float t) { return {1 - std::cos(t * kPi / 2), std::sin(t * kPi / 2) * kPi / 2}; }

Sample Expo(float t) {
  // At t = 0 this is 2^-10, about 0.001, and not 0; Eased supplies the exact ends.
  const float value = std::exp2(10 * (t - 1));
  return {value, 10 * std::numbers::ln2_v<float> * value};
}

Sample Circ(float t) {
  const float root = std::sqrt(1 - t * t);
  return {1 - root, root > 0 ? t / root : std::numeric_limits<float>::infinity()};
}

// Both make the whole curve overshoot by a tenth.
constexpr float kOvershoot = 1.70158f;
// Larger because InOut halves the curve, and the dip with it.
constexpr float kHalfOvershoot = kOvershoot * 1.525f;

template <float S>
Sample Back(float t) {
  // Negative while t is below S / (S + 1), which is the dip before the rise.
  return {t * t * ((S + 1) * t - S), t * (3 * (S + 1) * t - 2 * S)};
}

Sample Elastic(float t) {
  constexpr float kFrequency = 2 * kPi / 0.3f;
  const auto [envelope, growth] = Expo(t);
  // Zero at t = 1, so the cosine is 1 there and the curve ends on its envelope.
  const float phase = (t - 1) * kFrequency;
  return {envelope * std::cos(phase),
          growth * std::cos(phase) - envelope * kFrequency * std::sin(phase)};
}

// Parabolic hops, each twice as long as the one before; the last ends at its top.
Sample Bounce(float t) {
  constexpr float kSpan = 2.75f;
  const float x = t * kSpan;
  float halfWidth = 0.125f;
  float top = halfWidth;
  // Moves on to the hop that holds x. For t = 0.4, x is 1.1: the tops go 0.125, 0.5, 1.25 and stop
  // with halfWidth 0.5, giving 0.25 - 0.0225 = 0.2275. At t = 1 the top is 2.75 and the value 1.
  while (x > top + halfWidth) {
    top += 3 * halfWidth;
    halfWidth *= 2;
  }
  return {halfWidth * halfWidth - (x - top) * (x - top), -2 * kSpan * (x - top)};
}

// A swing that quickens and dies away, stretched so that it passes the goal.
Sample Spring(float t) {
  const float rest = 1 - t;
  const float phase = kPi * t * (0.2f + 2.5f * t * t * t);
  const float phaseSlope = kPi * (0.2f + 10 * t * t * t);
  const float damping = std::pow(rest, 2.2f);
  const float dampingSlope = -2.2f * std::pow(rest, 1.2f);
  const float swing = std::sin(phase) * damping + t;
  const float swingSlope =
      std::cos(phase) * phaseSlope * damping + std::sin(phase) * dampingSlope + 1;
  const float stretch = 1 + 1.2f * rest;
  // Product rule, where the stretch has slope -1.2. At t = 1 damping is 0 and stretch is 1, so the
  // value is 1.
  return {swing * stretch, swingSlope * stretch - 1.2f * swing};
}

struct NamedCurve {
  std::string_view name;
  Curve curve;
};

// In the order of the enum.
constexpr NamedCurve kCurves[kEaseCount] = {
    {"EaseInQuad", Power<2>},
    {"EaseOutQuad", Out<Power<2>>},
    {"EaseInOutQuad", InOut<Power<2>>},
    {"EaseInCubic", Power<3>},
    {"EaseOutCubic", Out<Power<3>>},
    {"EaseInOutCubic", InOut<Power<3>>},
    {"EaseInQuart", Power<4>},
    {"EaseOutQuart", Out<Power<4>>},
    {"EaseInOutQuart", InOut<Power<4>>},
    {"EaseInQuint", Power<5>},
    {"EaseOutQuint", Out<Power<5>>},
    {"EaseInOutQuint", InOut<Power<5>>},
    {"EaseInSine", Sine},
    {"EaseOutSine", Out<Sine>},
    {"EaseInOutSine", InOut<Sine>},
    {"EaseInExpo", Expo},
    {"EaseOutExpo", Out<Expo>},
    {"EaseInOutExpo", InOut<Expo>},
    {"EaseInCirc", Circ},
    {"EaseOutCirc", Out<Circ>},
    {"EaseInOutCirc", InOut<Circ>},
    {"Linear", Linear},
    {"Spring", Spring},
    {"EaseInBounce", Bounce},
    {"EaseOutBounce", Out<Bounce>},
    {"EaseInOutBounce", InOut<Bounce>},
    {"EaseInBack", Back<kOvershoot>},
    {"EaseOutBack", Out<Back<kOvershoot>>},
    {"EaseInOutBack", InOut<Back<kHalfOvershoot>>},
    {"EaseInElastic", Elastic},
    {"EaseOutElastic", Out<Elastic>},
    {"EaseInOutElastic", InOut<Elastic>},
};

// The index is not checked, so the ease must be one of the enumerators.
const NamedCurve& Row(Ease ease) { return kCurves[static_cast<int>(ease)]; }

}  // namespace

float Eased(Ease ease, float progress) {
  // The ends bypass the curve, as some formulas only come near 0 or 1 there.
  return progress <= 0 || progress >= 1 ? Clamp01(progress) : Row(ease).curve(progress).value;
}

// Has no such shortcut: at or beyond an end it gives the curve's slope at that end.
float EasedSlope(Ease ease, float progress) { return Row(ease).curve(Clamp01(progress)).slope; }

std::string_view EaseName(Ease ease) { return Row(ease).name; }

std::optional<Ease> EaseByName(std::string_view name) {
  for (int i = 0; i < kEaseCount; ++i) {
    // Stripping both sides lets "OutBack" match, and "Linear", which has no prefix in the table.
    if (WithoutPrefix(kCurves[i].name, "Ease") == WithoutPrefix(name, "Ease")) return Ease{i};
  }
  return std::nullopt;
}

}  // namespace moonleaf
