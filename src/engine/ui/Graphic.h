// Something that a canvas draws in an object's rectangle, and the effects that rework its mesh.
// The mesh is made when it is drawn, and only if it has been marked dirty since.
#pragma once

#include "engine/ui/CanvasPart.h"

namespace moonleaf {

class Graphic : public CanvasPart {
 public:
  bool raycastTarget = true;  // whether it catches touches
  bool grey = false;

  Color GetColor() const { return color_; }
  void SetColor(Color color);
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

  void MarkMeshDirty() { meshIsDirty_ = true; }
  // Up to date, and with the effects applied.
  const Mesh& GetMesh();

  // Draws GetMesh. A graphic that changes in every frame may draw by itself instead.
  void Draw(DrawList& list, const Affine& placement, const Paint& paint) override;
  bool CatchesTouches() const override { return raycastTarget; }
  void OnResized() override { MarkMeshDirty(); }

 protected:
  // An override calls this too.
  void OnCreate() override { Rect(); }

 private:
  // Adds triangles in the object's own space to an empty mesh, in the graphic's colour.
  virtual void FillMesh(Mesh& /*mesh*/) {}

  Color color_;
  Mesh mesh_;
  bool meshIsDirty_ = true;
};

// Reworks the mesh of the graphic on its object. Running effects apply in the order of components.
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(Mesh& mesh) = 0;

 protected:
  void MarkMeshDirty();

 private:
  void OnEnable() override { MarkMeshDirty(); }
  void OnDisable() override { MarkMeshDirty(); }
};

// Draws a shifted, tinted copy of the graphic beneath it.
class Shadow : public MeshEffect {
 public:
  Color EffectColor() const { return color_; }
  void SetEffectColor(Color color);
  Vec2 EffectDistance() const { return distance_; }
  void SetEffectDistance(Vec2 distance);
  // Whether the copy fades with the graphic.
  bool UseGraphicAlpha() const { return useGraphicAlpha_; }
  void SetUseGraphicAlpha(bool use);

  void ModifyMesh(Mesh& mesh) override;

 protected:
  // Turns the last `count` vertices into the shifted, tinted copy, and appends them as they were.
  void ApplyShadow(std::vector<Vertex>& vertices, std::size_t count, Vec2 offset) const;

 private:
  Color color_ = kBlack.WithAlpha(0.5f);
  Vec2 distance_{1, -1};
  bool useGraphicAlpha_ = true;
};

}  // namespace moonleaf
