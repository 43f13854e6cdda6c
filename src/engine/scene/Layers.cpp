/*
 * Keeps one table of layer names, indexed by layer number, and turns values into layers and masks:
 * a name is looked up in the table, a number is taken as it is, and a list goes entry by entry
 * through the same check.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <array>

#include "engine/core/Value.h"

namespace moonleaf {
namespace {

constinit std::array<std::string_view, Layers::kCount> names = [] {
  std::array<std::string_view, Layers::kCount> builtIn;
  builtIn[Layers::kDefault] = "Default";
  builtIn[Layers::kUI] = "UI";
  return builtIn;
}();

}  // namespace

void Layers::Define(int layer, std::string_view name) { names.at(layer) = name; }

std::optional<int> Layers::Find(std::string_view name) {
  const auto found = std::ranges::find(names, name);
  // Layers without a name hold an empty one, so an empty search would otherwise find the first of
  // them.
  if (name.empty() || found == names.end()) return std::nullopt;
  return static_cast<int>(found - names.begin());
}

int Layers::Read(const Value& value) {
  // An unknown name becomes -1 and so fails the same range check as a bad number.
  const std::int64_t layer = value.IsString() ? Find(value.AsString()).value_or(-1) : value.AsInt();
  if (layer < 0 || layer >= kCount) value.Reject("a layer");
  return static_cast<int>(layer);
}

Value Convert<LayerMask>::To(LayerMask mask) { return std::int64_t{mask.bits}; }

void Convert<LayerMask>::From(const Value& value, LayerMask& mask, const Resolver*) {
  // The number 33 has bits 0 and 5 set, the same mask as a list of layers 0 and 5.
  mask = {value.IsNumber() ? static_cast<std::uint32_t>(value.AsInt()) : 0};
  if (value.IsNumber()) return;
  for (const Value& layer : value.AsList()) mask = mask | LayerMask::Of(Layers::Read(layer));
}

}  // namespace moonleaf
