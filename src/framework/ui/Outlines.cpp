/*
 * Turns each outline shape into a list of offsets and applies one shadow copy of the vertices for
 * each. Offsets run from -1 to 1 on either axis, so the outermost copies keep to the effect
 * distance whatever the counts are. The setters hold the counts in range and mark the mesh dirty,
 * so that the copies are made anew.
 */
#include "framework/ui/Outlines.h"

namespace moonleaf {
namespace {

// Halves of 2 and 1 give 5 * 3 - 1 = 14 offsets, x in steps of 0.5 and y in steps of 1. The middle
// is left out, as the graphic itself lies there. Both halves must be at least 1, or the division
// is 0 / 0.
std::vector<Vec2> GridOffsets(int halfX, int halfY) {
  std::vector<Vec2> offsets;
  for (int i = -halfX; i <= halfX; ++i) {
    for (int j = -halfY; j <= halfY; ++j) {
      if (i != 0 || j != 0) offsets.push_back(Vec2(i, j) / Vec2(halfX, halfY));
    }
  }
  return offsets;
}

}  // namespace

void ModifiedShadow::AddCopies(std::vector<Vertex>& verts, const std::vector<Vec2>& offsets) const {
  // Fixed before the loop, so that each pass starts from the original vertices and not from
  // earlier copies.
  const std::size_t count = verts.size();
  verts.reserve(count * (offsets.size() + 1));
  for (const Vec2& offset : offsets) ApplyShadow(verts, count, offset * EffectDistance());
}

void Outline8::ModifyVertices(std::vector<Vertex>& verts) { AddCopies(verts, GridOffsets(1, 1)); }

void BoxOutline::SetHalfSampleCountX(int count) {
  halfSampleCountX_ = std::clamp(count, 1, maxHalfSampleCount);
  MarkMeshDirty();
}

void BoxOutline::SetHalfSampleCountY(int count) {
  halfSampleCountY_ = std::clamp(count, 1, maxHalfSampleCount);
  MarkMeshDirty();
}

void BoxOutline::ModifyVertices(std::vector<Vertex>& verts) {
  AddCopies(verts, GridOffsets(halfSampleCountX_, halfSampleCountY_));
}

void CircleOutline::SetCircleCount(int count) {
  circleCount_ = std::max(count, 1);
  MarkMeshDirty();
}

void CircleOutline::SetFirstSample(int count) {
  firstSample_ = std::max(count, 2);
  MarkMeshDirty();
}

void CircleOutline::SetSampleIncrement(int count) {
  sampleIncrement_ = std::max(count, 1);
  MarkMeshDirty();
}

void CircleOutline::ModifyVertices(std::vector<Vertex>& verts) {
  std::vector<Vec2> offsets;
  for (int ring = 1; ring <= circleCount_; ++ring) {
    const int samples = firstSample_ + (ring - 1) * sampleIncrement_;
    const float radius = Ratio(ring, circleCount_);
    // Odd rings are turned by half a step. With the defaults, ring 1 has 4 copies at radius 0.5,
    // starting at 45 degrees, and ring 2 has 6 at radius 1, starting at 0.
    const float stagger = ring % 2 == 1 ? 0.5f : 0;
    for (int i = 0; i < samples; ++i)
      offsets.push_back(Direction((i + stagger) * 360 / samples) * radius);
  }
  AddCopies(verts, offsets);
}

}  // namespace moonleaf
