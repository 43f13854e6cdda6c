/*
 * Steps a counter, scrambles it into 64 bits, and shapes those bits into fractions, ranges and
 * picks. One seed starts both shared generators through a third. A rigged generator asks its
 * callback instead and leaves its state where it was.
 */
#include "engine/core/Random.h"

#include <algorithm>

namespace moonleaf {

Random& Random::Game() {
  static Random game(1);
  return game;
}

Random& Random::Looks() {
  static Random looks(2);
  return looks;
}

void Random::SeedAll(std::uint64_t seed) {
  Random seeder(seed);
  Game().state_ = seeder.Bits();
  Looks().state_ = seeder.Bits();
}

// SplitMix64. The standard distributions differ between libraries, which would break replays.
std::uint64_t Random::Bits() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

float Random::Value() {
  // A float holds 24 bits exactly, so the largest draw divides to exactly 1.
  constexpr float kLargest = (1 << 24) - 1;
  return rigged_ ? rigged_() : static_cast<float>(Bits() >> 40) / kLargest;
}

float Random::Range(float min, float max) {
  return min >= max ? min : std::min(min + (max - min) * Value(), max);
}

int Random::Range(int min, int max) {
  if (min >= max) return min;
  // In 64 bits, since max - min can overflow an int.
  const std::int64_t count = std::int64_t{max} - min;
  const auto pick = rigged_ ? static_cast<std::int64_t>(rigged_() * static_cast<double>(count))
                            : static_cast<std::int64_t>(Bits() % count);
  // A rigged 1 would pick one too many: Range(0, 6) gets 6, which is cut to 5.
  return static_cast<int>(min + std::min(pick, count - 1));
}

}  // namespace moonleaf
