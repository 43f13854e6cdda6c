#include "engine/physics/ColliderIndex.h"

#include "engine/core/Prefetch.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {

constinit std::array<ColliderIndex::Layer, Layers::kCount> ColliderIndex::layers_;
constinit ColliderIndex::Across ColliderIndex::across_;

void ColliderIndex::Add(Collider& collider) {
  collider.filedLayer_ = collider.Owner().Layer();
  Layer& layer = layers_[collider.filedLayer_];
  collider.filedSlot_ = static_cast<int>(layer.entries.size());
  layer.entries.push_back({{}, &collider});
  layer.stale = true;
}

void ColliderIndex::Remove(Collider& collider) {
  auto& entries = layers_[collider.filedLayer_].entries;
  entries.back().collider->filedSlot_ = collider.filedSlot_;
  entries[collider.filedSlot_] = entries.back();
  entries.pop_back();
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
}

std::optional<float> ColliderIndex::Across::Sort(std::span<const Entry> unsorted) {
  float widest = 0;
  for (const Entry& entry : unsorted) {
    const Bounds& bounds = entry.bounds;
    if (!std::isfinite(bounds.min.x) || !std::isfinite(bounds.max.x)) return std::nullopt;
    widest = std::max(widest, bounds.max.x - bounds.min.x);
  }
  entries.assign(unsorted.begin(), unsorted.end());
  std::ranges::sort(entries, {}, LeftOf);

  const std::size_t slices = entries.size();
  left = slices ? LeftOf(entries.front()) : 0;
  sliceWidth = slices ? (LeftOf(entries.back()) - left) / static_cast<float>(slices) : 0;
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
