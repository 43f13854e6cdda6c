// Every object lies on one of 32 layers; cameras and physics pick objects by a mask of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace moonleaf {

class Resolver;
class Value;
template <class T>
struct Convert;

class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kUI = 5;

  // Gives a layer the name that templates know it by; the name must be a literal.
  static void Define(int layer, std::string_view name);
  static std::optional<int> Find(std::string_view name);
  // A layer given by name or number; throws a ValueError for an unknown one.
  static int Read(const Value& value);
};

struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask Of(int layer) { return {1u << layer}; }
  static constexpr LayerMask All() { return {~0u}; }

  constexpr bool Has(int layer) const { return (bits >> layer & 1) != 0; }
  constexpr bool Empty() const { return bits == 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  bool operator==(const LayerMask&) const = default;
};

// A list of layers, or the bits as a number.
template <>
struct Convert<LayerMask> {
  static Value To(LayerMask mask);
  static void From(const Value& value, LayerMask& mask, const Resolver*);
};

}  // namespace moonleaf
