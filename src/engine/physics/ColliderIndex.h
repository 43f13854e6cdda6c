// The running colliders of each layer with their bounds, packed for scanning. Layers that are
// searched hold a few dozen colliders, where a scan beats a tree; crowded ones, such as that of the
// bullets, are only ever walked once a step, each of them against a sparse layer sorted across.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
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

  // Visits the colliders whose bounds touch the area, in the order of their layers' entries.
  template <class Visitor>
  static void Near(const Bounds& area, LayerMask mask, Visitor&& visit) {
    const Block spread = Spread(area);
    for (std::uint32_t bits = mask.bits; bits != 0; bits &= bits - 1) {
      const Layer& layer = Packed(std::countr_zero(bits));
      for (std::size_t block = 0; block < layer.blocks.size(); ++block) {
        for (std::uint32_t lanes = Touching(spread, layer.blocks[block]); lanes != 0;
             lanes &= lanes - 1) {
          visit(*layer.entries[block * kLanes + std::countr_zero(lanes)].collider);
        }
      }
    }
  }

  template <class Visitor>
  static void Near(Bounds area, std::span<const Entry> entries, Visitor&& visit) {
    for (const Entry& entry : entries) {
      if (Touch(area, entry.bounds)) visit(*entry.collider);
    }
  }

  // Visits the pairs of one of `few` and one of `many` whose bounds touch, as visit(ofFew, ofMany),
  // in no particular order. Each of `many` looks only at those of `few` that lie near it across.
  template <class Visitor>
  static void NearPairs(std::span<const Entry> few, std::span<const Entry> many, Visitor&& visit) {
    const std::optional<float> widest = across_.Sort(few);
    for (const Entry& entry : many) {
      const Bounds& area = entry.bounds;
      const bool ordered = widest && std::isfinite(area.min.x) && std::isfinite(area.max.x);
      std::span<const Entry> near = ordered ? std::span<const Entry>(across_.entries) : few;
      if (ordered) {
        // Generous by far more than rounding, for the test below has the last word.
        const float from = area.min.x - *widest - (std::abs(area.min.x) + *widest) * 1e-5f;
        near = near.subspan(across_.FirstFrom(from));
      }
      for (const Entry& candidate : near) {
        if (ordered && LeftOf(candidate) > area.max.x) break;
        if (Touch(candidate.bounds, area)) visit(*candidate.collider, *entry.collider);
      }
    }
  }

 private:
  // The bounds of a few entries, side by side, so that they are tested together.
  static constexpr int kLanes = 4;
  using Lanes = float __attribute__((vector_size(kLanes * sizeof(float))));
  struct Block {
    Lanes minX, minY, maxX, maxY;
  };

  struct Layer {
    std::vector<Entry> entries;
    std::vector<Block> blocks;  // the entries' bounds again, packed once a search asks for them
    bool stale = false;
    bool blocksStale = true;
  };

  static void Refresh(Layer& layer);
  static const Layer& Packed(int layer);
  static void Pack(Layer& layer);

  static bool Touch(const Bounds& area, const Bounds& other) {
    // One branch that is hardly ever taken, in place of four that cannot be foreseen.
    return (other.min.x <= area.max.x) & (other.min.y <= area.max.y) & (area.min.x <= other.max.x) &
           (area.min.y <= other.max.y);
  }
  // The same bounds in every lane.
  static Block Spread(const Bounds& bounds) {
    const Lanes none{};
    return {none + bounds.min.x, none + bounds.min.y, none + bounds.max.x, none + bounds.max.y};
  }
  // A bit for each lane whose bounds touch those of the area, as Touch tells.
  static std::uint32_t Touching(const Block& area, const Block& block) {
    const auto touch = (block.minX <= area.maxX) & (block.minY <= area.maxY) &
                       (area.minX <= block.maxX) & (area.minY <= block.maxY);
    static_assert(kLanes == 4, "a weight for each lane");
    const auto bits = touch & decltype(touch){1, 2, 4, 8};  // a true lane is all ones
    return static_cast<std::uint32_t>(bits[0] | bits[1] | bits[2] | bits[3]);
  }

  static float LeftOf(const Entry& entry) { return entry.bounds.min.x; }

  // Entries from left to right, with the first that starts at or after each of as many slices of
  // the way from the leftmost to the rightmost start: a search by halves could not be foreseen.
  struct Across {
    // Copies the entries and gives the widest of them; nothing when they do not all lie at finite
    // places.
    std::optional<float> Sort(std::span<const Entry> unsorted);
    // The index of the first entry that starts at or after x.
    std::size_t FirstFrom(float x) const {
      std::size_t first = firstInSlice[Slice(x)];
      while (first < entries.size() && LeftOf(entries[first]) < x) ++first;
      return first;
    }

    std::vector<Entry> entries;
    std::vector<std::size_t> firstInSlice;
    float left = 0;
    float sliceWidth = 0;

   private:
    float SliceStart(std::size_t slice) const {
      return left + static_cast<float>(slice) * sliceWidth;
    }
    // The last slice that starts at or before x.
    std::size_t Slice(float x) const {
      const std::size_t last = firstInSlice.size() - 1;
      if (!(x > left) || last == 0) return 0;
      auto slice =
          static_cast<std::size_t>(std::min((x - left) / sliceWidth, static_cast<float>(last)));
      while (slice > 0 && SliceStart(slice) > x) --slice;
      return slice;
    }
  };

  static std::array<Layer, Layers::kCount> layers_;
  static Across across_;
};

}  // namespace moonleaf
