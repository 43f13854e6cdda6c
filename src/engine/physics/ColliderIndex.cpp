/*
 * Files running colliders by layer and keeps their bounds ready for scans. Changes only set flags,
 * and the work waits for a query: stale means that the entries' bounds must be read again,
 * blocksStale that the packed copy must be rebuilt from them. Refresh therefore sets blocksStale,
 * and Packed runs it before Pack. Across is a scratch copy of one list, sorted anew for each
 * NearPairs call.
 */
#include "engine/physics/ColliderIndex.h"

#include <limits>

#include "engine/core/Prefetch.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {

constinit std::array<ColliderIndex::Layer, Layers::kCount> ColliderIndex::layers_;
constinit ColliderIndex::Across ColliderIndex::across_;

void ColliderIndex::Add(Collider& collider) {
  // Remembered here because the owner's layer may have changed by the time Remove looks for the
  // entry.
  collider.filedLayer_ = collider.Owner().Layer();
  Layer& layer = layers_[collider.filedLayer_];
  collider.filedSlot_ = static_cast<int>(layer.entries.size());
  layer.entries.push_back({{}, &collider});
  layer.stale = true;
}

void ColliderIndex::Remove(Collider& collider) {
  Layer& layer = layers_[collider.filedLayer_];
  auto& entries = layer.entries;
  // The last entry fills the gap: with five entries, removing slot 1 moves slot 4 there. Its slot
  // number must follow, or its own removal would hit the wrong entry. Removing the last entry
  // itself works the same way.
  entries.back().collider->filedSlot_ = collider.filedSlot_;
  entries[collider.filedSlot_] = entries.back();
  entries.pop_back();
  // The remaining bounds are still right; only their packing has shifted.
  layer.blocksStale = true;
}

void ColliderIndex::Update(Collider& collider) {
  if (collider.filedLayer_ != collider.Owner().Layer()) {
    Remove(collider);
    Add(collider);
  }
  layers_[collider.filedLayer_].stale = true;
}

void ColliderIndex::Refresh(Layer& layer) {
  WalkFetching(
      layer.entries, [](const Entry& entry) { return entry.collider; },
      [](const Collider& collider) { return &collider.Owner(); },
      [](Entry& entry) { entry.bounds = entry.collider->GetBounds(); });
  layer.stale = false;
  layer.blocksStale = true;
}

const ColliderIndex::Layer& ColliderIndex::Packed(int index) {
  Layer& layer = layers_[index];
  if (layer.stale) Refresh(layer);
  if (layer.blocksStale) Pack(layer);
  return layer;
}

// Lanes past the last entry touch nothing, for no test of a NaN holds.
void ColliderIndex::Pack(Layer& layer) {
  constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
  const Lanes none{kNone, kNone, kNone, kNone};
  // Rounds up: 9 entries need 3 blocks, and the last three lanes stay NaN.
  layer.blocks.assign((layer.entries.size() + kLanes - 1) / kLanes, {none, none, none, none});
  for (std::size_t i = 0; i < layer.entries.size(); ++i) {
    const Bounds& bounds = layer.entries[i].bounds;
    Block& block = layer.blocks[i / kLanes];
    const std::size_t lane = i % kLanes;
    block.minX[lane] = bounds.min.x;
    block.minY[lane] = bounds.min.y;
    block.maxX[lane] = bounds.max.x;
    block.maxY[lane] = bounds.max.y;
  }
  layer.blocksStale = false;
}

std::optional<float> ColliderIndex::Across::Sort(std::span<const Entry> unsorted) {
  float widest = 0;
  for (const Entry& entry : unsorted) {
    const Bounds& bounds = entry.bounds;
    if (!std::isfinite(bounds.min.x) || !std::isfinite(bounds.max.x)) return std::nullopt;
    // NearPairs looks this far left of an area, since no entry that starts further back can reach
    // it.
    widest = std::max(widest, bounds.max.x - bounds.min.x);
  }
  entries.assign(unsorted.begin(), unsorted.end());
  std::ranges::sort(entries, {}, LeftOf);

  const std::size_t slices = entries.size();
  left = slices ? LeftOf(entries.front()) : 0;
  // Starts at 0, 1, 10 and 20 give a width of 5 and firstInSlice = {0, 2, 2, 3, 3}.
  sliceWidth = slices ? (LeftOf(entries.back()) - left) / static_cast<float>(slices) : 0;
  // When all start at the same x the width is 0, and a single slice makes FirstFrom walk from the
  // front.
  const bool sliced = sliceWidth > 0 && std::isfinite(sliceWidth);
  firstInSlice.assign(sliced ? slices + 1 : 1, 0);
  std::size_t first = 0;
  for (std::size_t slice = 1; slice < firstInSlice.size(); ++slice) {
    while (first < entries.size() && LeftOf(entries[first]) < SliceStart(slice)) ++first;
    firstInSlice[slice] = first;
  }
  return widest;
}

}  // namespace moonleaf
