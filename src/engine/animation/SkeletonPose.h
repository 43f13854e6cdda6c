// How a skeleton's bones and slots stand at one moment. Reset it, lay animations onto it, place
// the bones, and draw.
#pragma once

#include <span>
#include <vector>

#include "engine/animation/SkeletonData.h"

namespace moonleaf {

class DrawList;
struct BonePin;
struct Paint;

class SkeletonPose {
 public:
  // The skeleton must outlive the pose's use.
  void Reset(const SkeletonData& data);
  // Overrides what the animation has keys for.
  void Apply(const SkeletonAnimation& animation, float time);
  // Goes a share of the way to another pose of the same skeleton.
  void Blend(const SkeletonPose& other, float share);
  void PlaceBones(std::span<const BonePin> pins);

  // Only after PlaceBones.
  void Draw(DrawList& list, const Affine& placement, const Paint& paint) const;

 private:
  // Relative to rest.
  struct Bone {
    float rotation = 0;
    Vec2 move{};
    Vec2 scale{1, 1};
  };
  struct Slot {
    int picture;
    float alpha;
    Color color;
  };

  const SkeletonData* data_ = nullptr;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<Affine> placed_;
};

}  // namespace moonleaf
