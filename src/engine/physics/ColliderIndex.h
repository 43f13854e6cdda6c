// The running colliders of each layer with their bounds, packed for scanning. Layers that are
// searched hold a few dozen colliders, where a scan beats a tree; crowded ones, such as that of the
// bullets, are only ever walked once a step.
#pragma once

#include <array>
#include <bit>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace moonleaf {

class ColliderIndex {
 public:
  struct Entry {
    Bounds bounds;
    Collider* collider;
  };

  static void Add(Collider& collider);
  static void Remove(Collider& collider);
  // Its shape, place or layer has changed.
  static void Update(Collider& collider);

  // Valid until a collider is added, removed or changes its layer.
  static std::span<const Entry> OnLayer(int layer) {
    Layer& filed = layers_[layer];
    if (filed.stale) Refresh(filed);
    return filed.entries;
  }

  // Visits the colliders whose bounds touch the area.
  template <class Visitor>
  static void Near(const Bounds& area, LayerMask mask, Visitor&& visit) {
    for (std::uint32_t bits = mask.bits; bits != 0; bits &= bits - 1) {
      Near(area, OnLayer(std::countr_zero(bits)), visit);
    }
  }

  template <class Visitor>
  static void Near(Bounds area, std::span<const Entry> entries, Visitor&& visit) {
    for (const Entry& entry : entries) {
      // One branch that is hardly ever taken, in place of four that cannot be foreseen.
      const Vec2 gap = glm::max(entry.bounds.min - area.max, area.min - entry.bounds.max);
      if (std::max(gap.x, gap.y) <= 0) visit(*entry.collider);
    }
  }

 private:
  struct Layer {
    std::vector<Entry> entries;
    bool stale = false;
  };

  static void Refresh(Layer& layer);

  static std::array<Layer, Layers::kCount> layers_;
};

}  // namespace moonleaf
