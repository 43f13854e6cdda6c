// Shows a sprite in the world, with its pivot on the object.
#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace moonleaf {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  // In world units, when sliced or tiled. The pivot keeps its share of the width and the height.
  Vec2 size{1, 1};
  bool flipX = false;
  bool flipY = false;
  bool additive = false;
  bool grey = false;
  // The hit flash, as in Paint.
  float fillPhase = 0;
  Color fillColor;

  // The box that it covers in the world. Without a sprite, `size` around the object.
  Bounds GetBounds() const;

  void Draw(DrawList& list) override;
  const Texture* MainTexture() const override;

 private:
  // What the mesh was last cut for.
  struct Cut {
    std::shared_ptr<Sprite> sprite;
    SpriteDrawMode drawMode{};
    Bounds box;
    bool operator==(const Cut&) const = default;
  };

  Affine InPixels(Affine placement) const;
  Bounds BoxInPixels() const;
  const Mesh& MeshFor(const Bounds& box);

  Cut cut_;
  Mesh mesh_;
};

}  // namespace moonleaf
