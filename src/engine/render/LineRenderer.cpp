/*
 * Rebuilds a line's triangles at each draw, in world coordinates, and adds them to the draw list
 * as one mesh. Draw measures the whole length first, since each point's share of it sets the
 * width, colour and texture position in AddSegment.
 */
#include "engine/render/LineRenderer.h"

#include <array>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace moonleaf {

void LineRenderer::Draw(DrawList& list) {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  // No points, a single one or only coinciding ones end here, so front() and the division by
  // length below are valid.
  if (!(length > 0)) return;

  mesh_.vertices.clear();
  mesh_.texture = sprite ? sprite->GetTexture() : nullptr;
  // One screen pixel, whatever the zoom.
  const float feather = sprite ? 0 : Ratio(1, list.PixelsPerUnit({}));
  Station from{points.front(), 0};
  for (const Vec2& point : std::span(points).subspan(1)) {
    const Station to{point, from.share + Distance(from.point, point) / length};
    AddSegment(from, to, feather);
    from = to;
  }
  list.Add(mesh_, {}, {.additive = additive});
}

const Texture* LineRenderer::MainTexture() const {
  return sprite ? sprite->GetTexture().get() : nullptr;
}

// Three bands side by side: the line itself, and on each side a feather in which it fades out.
void LineRenderer::AddSegment(Station from, Station to, float feather) {
  const Vec2 side = Perpendicular(Normalized(to.point - from.point));
  const auto across = [&](Station at) {
    const float inner = std::max(Lerp(startWidth, endWidth, at.share) - feather, 0.0f) / 2;
    const Color color = Lerp(startColor, endColor, at.share);
    const Vec2 low = sprite ? sprite->UvAt({at.share, 0}) : Vec2{};
    const Vec2 high = sprite ? sprite->UvAt({at.share, 1}) : Vec2{};
    return std::array<Vertex, 4>{{{at.point - side * (inner + feather), low, color.WithAlpha(0)},
                                  {at.point - side * inner, low, color},
                                  {at.point + side * inner, high, color},
                                  {at.point + side * (inner + feather), high, color.WithAlpha(0)}}};
  };
  const auto a = across(from);
  const auto b = across(to);
  for (std::size_t i = 0; i + 1 < a.size(); ++i) {
    mesh_.vertices.insert(mesh_.vertices.end(), {a[i], a[i + 1], b[i], b[i], a[i + 1], b[i + 1]});
  }
}

}  // namespace moonleaf
