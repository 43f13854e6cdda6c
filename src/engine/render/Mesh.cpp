/*
 * Cuts a sprite into quads that fill a box. AddGrid runs each axis through Cut on its own and
 * crosses the resulting strips, so corners, edges and middle need no cases of their own. Slicing
 * and tiling differ only in how Cut divides the middle.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Sprite.h"

namespace moonleaf {
namespace {

// More than this many tiles along one axis are stretched instead.
constexpr float kMaxTiles = 256;

// A stretch of one axis, as a distance from the box's top left corner, and the share of the sprite
// that it shows.
struct Strip {
  float from, to;
  float shareFrom, shareTo;
};

// One axis of a sprite with its two borders, all in the mesh's units.
struct Axis {
  float natural, head, tail;

  std::vector<Strip> Cut(float length, bool tiled) const {
    // Borders of 10 and 10 in a length of 10 give 0.5, so each takes 5 and nothing is left for the
    // middle. The shares stay whole, so the borders are squashed, not cropped.
    const float squeeze = std::min(1.0f, Ratio(length, head + tail));
    const Strip middle{head * squeeze, length - tail * squeeze, Ratio(head, natural),
                       1 - Ratio(tail, natural)};
    std::vector<Strip> strips;
    if (head > 0) strips.push_back({0, middle.from, 0, middle.shareFrom});
    const float span = middle.to - middle.from;
    // With a natural 16 and borders of 4 and 4 a tile is 8, so a span of 20 takes tiles of 8, 8
    // and 4, the last showing half of the middle's share. Without tiling, one tile covers the
    // span.
    const float tile = tiled ? std::max(natural - head - tail, span / kMaxTiles) : span;
    for (int i = 0, count = CeilToInt(Ratio(span, tile)); i < count; ++i) {
      const float from = middle.from + i * tile;
      const float to = std::min(middle.from + (i + 1) * tile, middle.to);
      strips.push_back(
          {from, to, middle.shareFrom, Lerp(middle.shareFrom, middle.shareTo, (to - from) / tile)});
    }
    if (tail > 0) strips.push_back({middle.to, length, middle.shareTo, 1});
    return strips;
  }
};

void AddGrid(Mesh& mesh, const Sprite& sprite, const Bounds& box, Color color, float pixel,
             bool tiled) {
  mesh.texture = sprite.GetTexture();
  const Vec2 size = box.Size();
  // An empty box adds no quads but has already set the mesh's texture.
  if (!(size.x > 0 && size.y > 0)) return;
  const Vec2 natural = sprite.Size() * pixel;
  const Border& border = sprite.GetBorder();
  const auto columns =
      Axis{natural.x, border.left * pixel, border.right * pixel}.Cut(size.x, tiled);
  const auto rows = Axis{natural.y, border.top * pixel, border.bottom * pixel}.Cut(size.y, tiled);
  for (const Strip& row : rows) {
    for (const Strip& column : columns) {
      // Strips are measured down from the top, while the box and UvAt count upwards, so rows are
      // flipped in both.
      mesh.AddQuad({{box.min.x + column.from, box.max.y - row.to},
                    {box.min.x + column.to, box.max.y - row.from}},
                   {sprite.UvAt({column.shareFrom, 1 - row.shareTo}),
                    sprite.UvAt({column.shareTo, 1 - row.shareFrom})},
                   color);
    }
  }
}

}  // namespace

void Mesh::AddQuad(const Bounds& box, const Bounds& uv, Color color) {
  const Vertex low{box.min, uv.min, color};
  const Vertex high{box.max, uv.max, color};
  vertices.insert(vertices.end(), {low,
                                   {{box.min.x, box.max.y}, {uv.min.x, uv.max.y}, color},
                                   high,
                                   high,
                                   {{box.max.x, box.min.y}, {uv.max.x, uv.min.y}, color},
                                   low});
}

void Mesh::AddSimple(const Sprite& sprite, const Bounds& box, Color color) {
  texture = sprite.GetTexture();
  AddQuad(box, sprite.Uv(), color);
}

void Mesh::AddSliced(const Sprite& sprite, const Bounds& box, Color color, float pixel) {
  AddGrid(*this, sprite, box, color, pixel, false);
}

void Mesh::AddTiled(const Sprite& sprite, const Bounds& box, Color color, float pixel) {
  AddGrid(*this, sprite, box, color, pixel, true);
}

}  // namespace moonleaf
