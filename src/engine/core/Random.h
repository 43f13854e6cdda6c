// Seeded dice. The rules of the game and its looks draw from separate generators, so that a spark
// more or less never changes how a run goes.
#pragma once

#include <cstdint>
#include <functional>

namespace moonleaf {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  static Random& Game();
  static Random& Looks();
  static void SeedAll(std::uint64_t seed);

  // From 0 to 1, both included.
  float Value();
  // Both ends included. With min >= max the result is min.
  float Range(float min, float max);
  // max is excluded. With min >= max the result is min.
  int Range(int min, int max);
  // Between the ends of anything that has a `min` and a `max`, as above.
  template <class Ends>
  auto Range(const Ends& ends) -> decltype(Range(ends.min, ends.max)) {
    return Range(ends.min, ends.max);
  }
  // Succeeds when a draw is at most the chance.
  bool Roll(float chance) { return Value() <= chance; }
  std::uint64_t Bits();

  // Loads the dice: every Value, Range and Roll then goes by what `draw` returns, from 0 to 1.
  void Rig(std::function<float()> draw) { rigged_ = std::move(draw); }

 private:
  std::uint64_t state_;
  std::function<float()> rigged_;
};

}  // namespace moonleaf
