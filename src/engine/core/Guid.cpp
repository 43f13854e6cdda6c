/*
 * Draws 128 random bits from a generator per thread and prints them as a version 4 UUID.
 */
#include "engine/core/Guid.h"

#include <fmt/format.h>

#include <random>

#include "engine/core/Random.h"

namespace moonleaf {

std::string NewGuid() {
  thread_local Random dice(std::uint64_t{std::random_device()()} << 32 | std::random_device()());
  const std::uint64_t high = dice.Bits();
  const std::uint64_t low = dice.Bits();
  // Shifting by 50 leaves 14 bits, so 0x8000 makes the variant bits 10.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff,
                     high & 0xfff, (low >> 50) | 0x8000, low & 0xffffffffffff);
}

}  // namespace moonleaf
