/*
 * Keeps a graphic's mesh and rebuilds it on demand: setters mark it dirty, and the next GetMesh
 * fills it and passes it through the running effects. Effects mark the graphic on their own object
 * in the same way.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"

namespace moonleaf {

void Graphic::SetColor(Color color) { meshIsDirty_ |= std::exchange(color_, color) != color; }

const Mesh& Graphic::GetMesh() {
  // Cleared before the build, so a mark set during it counts for the next call.
  if (!std::exchange(meshIsDirty_, false)) return mesh_;
  mesh_.texture.reset();
  mesh_.vertices.clear();
  FillMesh(mesh_);
  for (MeshEffect* effect : Owner().GetAll<MeshEffect>()) {
    if (effect->IsRunning()) effect->ModifyMesh(mesh_);
  }
  return mesh_;
}

void Graphic::Draw(DrawList& list, const Affine& placement, const Paint& paint) {
  if (color_.a <= 0) return;
  Paint own = paint;
  // Grey from the canvas side cannot be undone here, only added to.
  own.grey |= grey;
  list.Add(GetMesh(), placement, own);
}

void MeshEffect::MarkMeshDirty() {
  if (Graphic* graphic = Owner().Get<Graphic>()) graphic->MarkMeshDirty();
}

void Shadow::SetEffectColor(Color color) {
  color_ = color;
  MarkMeshDirty();
}

void Shadow::SetEffectDistance(Vec2 distance) {
  distance_ = distance;
  MarkMeshDirty();
}

void Shadow::SetUseGraphicAlpha(bool use) {
  useGraphicAlpha_ = use;
  MarkMeshDirty();
}

void Shadow::ModifyMesh(Mesh& mesh) { ApplyShadow(mesh.vertices, mesh.vertices.size(), distance_); }

void Shadow::ApplyShadow(std::vector<Vertex>& vertices, std::size_t count, Vec2 offset) const {
  // `count` must not exceed the number of vertices. With 6 vertices and a count of 6, the list
  // grows to 12: 0 to 5 become the shadow, and 6 to 11 the original, drawn later and so on top.
  // Resizing comes first because it can invalidate references.
  const std::size_t end = vertices.size();
  vertices.resize(end + count);
  for (std::size_t i = end - count; i < end; ++i) {
    Vertex& copy = vertices[i];
    vertices[i + count] = copy;
    copy.position += offset;
    copy.color = color_.WithAlpha(useGraphicAlpha_ ? color_.a * copy.color.a : color_.a);
  }
}

}  // namespace moonleaf
