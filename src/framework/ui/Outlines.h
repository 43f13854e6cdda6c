// Thick outlines for texts and images, made of shifted, tinted copies beneath the graphic. The
// effect distance is how far the outermost copies lie.
#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace moonleaf {

class ModifiedShadow : public Shadow {
 public:
  void ModifyMesh(Mesh& mesh) override { ModifyVertices(mesh.vertices); }
  // Three vertices to a triangle.
  virtual void ModifyVertices(std::vector<Vertex>& /*verts*/) {}

 protected:
  // The offsets are shares of the effect distance.
  void AddCopies(std::vector<Vertex>& verts, const std::vector<Vec2>& offsets) const;
};

// The eight neighbours.
class Outline8 final : public ModifiedShadow {
 public:
  void ModifyVertices(std::vector<Vertex>& verts) override;
};

// A grid, with so many copies on either side of the middle.
class BoxOutline final : public ModifiedShadow {
 public:
  static constexpr int maxHalfSampleCount = 20;

  int HalfSampleCountX() const { return halfSampleCountX_; }
  void SetHalfSampleCountX(int count);
  int HalfSampleCountY() const { return halfSampleCountY_; }
  void SetHalfSampleCountY(int count);

  void ModifyVertices(std::vector<Vertex>& verts) override;

 private:
  int halfSampleCountX_ = 1;
  int halfSampleCountY_ = 1;
};

// Rings: the innermost has `FirstSample` copies, and each further one `SampleIncrement` more.
class CircleOutline final : public ModifiedShadow {
 public:
  int CircleCount() const { return circleCount_; }
  void SetCircleCount(int count);
  int FirstSample() const { return firstSample_; }
  void SetFirstSample(int count);
  int SampleIncrement() const { return sampleIncrement_; }
  void SetSampleIncrement(int count);

  void ModifyVertices(std::vector<Vertex>& verts) override;

 private:
  int circleCount_ = 2;
  int firstSample_ = 4;
  int sampleIncrement_ = 2;
};

}  // namespace moonleaf
