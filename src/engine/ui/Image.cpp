/*
 * Builds the triangles of a picture and cuts them down to the part that the fill amount shows.
 * AddPicture lays out the whole picture for the image type, then Filled clips it along one line,
 * or along two for a radial fill. Because the cut works on finished triangles, it is the same for
 * every image type. The setters only mark the mesh dirty.
 */
#include "engine/ui/Image.h"

#include <array>

#include "engine/render/Sprite.h"

namespace moonleaf {
namespace {

using Triangles = std::vector<Vertex>;

// Texture coordinates and colour move along with the position, so a cut trims the picture instead
// of squeezing it.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
  return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

// What lies on the side of a line that its normal points to.
Triangles Beyond(const Triangles& triangles, Vec2 point, Vec2 normal) {
  Triangles kept;
  for (std::size_t first = 0; first < triangles.size(); first += 3) {
    // Cutting a triangle with a line leaves at most four corners.
    std::array<Vertex, 4> corners;
    int count = 0;
    for (int i = 0; i < 3; ++i) {
      const Vertex& from = triangles[first + i];
      const Vertex& to = triangles[first + (i + 1) % 3];
      const float start = Dot(from.position - point, normal);
      const float end = Dot(to.position - point, normal);
      if (start > 0) corners[count++] = from;
      // The signs differ here, so the divisor is not zero. With distances of 3 and -1 the cut lies
      // at 3/4 of the edge.
      if ((start > 0) != (end > 0)) corners[count++] = Between(from, to, start / (start - end));
    }
    // Splits the corners into a fan: four give the triangles 0-1-2 and 0-2-3, and none gives
    // nothing.
    for (int i = 2; i < count; ++i)
      kept.insert(kept.end(), {corners[0], corners[i - 1], corners[i]});
  }
  return kept;
}

// A share of a turn from twelve o'clock, setting out towards `side`. Half a turn is the most that
// two lines can cut out, so the two halves are cut separately.
Triangles Sector(const Triangles& triangles, Vec2 center, Vec2 side, float share) {
  // For kRight and a share of 0.25 the left-pointing normal turns by -90 degrees and points up,
  // which leaves the upper right quarter.
  const Vec2 behindHand = Rotated(-side, -side.x * share * 360);
  Triangles kept = Beyond(triangles, center, side);
  if (share <= 0.5f) return Beyond(kept, center, behindHand);
  // At a share of 0.75 the first half stays whole, and this cuts the remaining quarter from the
  // other half.
  const Triangles rest = Beyond(Beyond(triangles, center, -side), center, behindHand);
  kept.insert(kept.end(), rest.begin(), rest.end());
  return kept;
}

Triangles Filled(const Triangles& triangles, const Bounds& box, FillMethod method, float amount) {
  // Only one coordinate matters for each straight fill: in a box from 0 to 200, an amount of 0.25
  // keeps what lies left of 50.
  const Vec2 edge = Lerp(box.min, box.max, amount);
  if (method == FillMethod::Horizontal) return Beyond(triangles, edge, kLeft);
  if (method == FillMethod::Vertical) return Beyond(triangles, edge, kDown);
  return Sector(triangles, box.Center(), method == FillMethod::Radial ? kRight : kLeft, amount);
}

// A sprite of 100 by 50 in a box of 200 by 200 gets the smaller scale, 2, and becomes 200 by 100
// in the middle.
Bounds Fitted(Vec2 size, const Bounds& box) {
  const float scale = std::min(Ratio(box.Size().x, size.x), Ratio(box.Size().y, size.y));
  return Bounds::Around(box.Center(), size * scale);
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite != sprite_) MarkMeshDirty();
  sprite_ = std::move(sprite);
}

void Image::SetType(ImageType type) {
  if (std::exchange(type_, type) != type) MarkMeshDirty();
}

void Image::SetFillAmount(float amount) {
  // Compares clamped values, so setting 1.5 on a full image changes nothing.
  if (std::exchange(fillAmount_, Clamp01(amount)) != Clamp01(amount)) MarkMeshDirty();
}

void Image::SetFillMethod(FillMethod method) {
  if (std::exchange(fillMethod_, method) != method) MarkMeshDirty();
}

void Image::SetNativeSize() {
  if (sprite_) Rect().SetSize(sprite_->Size());
}

void Image::OnCreate() {
  const Anchors& anchors = Rect().GetAnchors();
  // With anchors apart the parent determines the size, so a zero delta does not mean that none was
  // given.
  if (Rect().SizeDelta() == Vec2{} && anchors.min == anchors.max) SetNativeSize();
}

void Image::FillMesh(Mesh& mesh) {
  if (fillAmount_ <= 0) return;
  AddPicture(mesh);
  if (fillAmount_ < 1)
    mesh.vertices = Filled(mesh.vertices, Rect().Box(), fillMethod_, fillAmount_);
}

void Image::AddPicture(Mesh& mesh) const {
  const Bounds& box = Rect().Box();
  if (!sprite_) return mesh.AddQuad(box, {}, GetColor());
  switch (type_) {
    case ImageType::Simple:
      return mesh.AddSimple(*sprite_, box, GetColor());
    case ImageType::Sliced:
      return mesh.AddSliced(*sprite_, box, GetColor());
    case ImageType::Tiled:
      return mesh.AddTiled(*sprite_, box, GetColor());
    case ImageType::Fit:
      return mesh.AddSimple(*sprite_, Fitted(sprite_->Size(), box), GetColor());
  }
}

}  // namespace moonleaf
