// Textured triangles in some object's own space, and the ways to cut them from a sprite.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace moonleaf {

class Sprite;
class Texture;

struct Vertex {
  Vec2 position;
  Vec2 uv;  // From the texture's top left corner (0, 0) to its bottom right (1, 1).
  Color color;
};

struct Mesh {
  std::shared_ptr<Texture> texture;  // None draws plain colour.
  std::vector<Vertex> vertices;      // Three to a triangle, in either winding.

  // uv.min is shown at box.min, and uv.max at box.max.
  void AddQuad(const Bounds& box, const Bounds& uv = {}, Color color = kWhite);

  // Each of these fills a box with a sprite and takes over its texture. `pixel` is the length of a
  // design pixel in the mesh's space. Borders shrink when the box is too small for them.
  void AddSimple(const Sprite& sprite, const Bounds& box, Color color = kWhite);
  void AddSliced(const Sprite& sprite, const Bounds& box, Color color = kWhite, float pixel = 1);
  // Tiles start at the top left; the last ones are cut off.
  void AddTiled(const Sprite& sprite, const Bounds& box, Color color = kWhite, float pixel = 1);
};

}  // namespace moonleaf
