/*
 * Turns meshes and sprites into coloured screen triangles and groups them into batches. Each Add
 * maps points through the current view to pixels, while AddPasses has Extend reserve room in one
 * shared vertex array that a fill then writes. The view and the clip stack act on what is added
 * after them, so they must be set first.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Sprite.h"

namespace moonleaf {
namespace {

constexpr std::size_t kQuadVertices = 6;

// Written so that NaN gives 0.
std::uint8_t ToByte(float channel) {
  // A failed comparison makes std::max keep its first argument, the 0. Adding 0.5 rounds: a
  // channel of 0.5 gives 128.
  return static_cast<std::uint8_t>(std::min(1.0f, std::max(0.0f, channel)) * 255 + 0.5f);
}

std::array<std::uint8_t, 4> Premultiplied(Color color, bool additive) {
  const float alpha = Clamp01(color.a);
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
          ToByte(additive ? 0 : alpha)};
}

}  // namespace

void DrawList::Reset(Vec2 screenSize, Color background) {
  screenSize_ = screenSize;
  background_ = background;
  view_ = {};
  // The whole screen is the bottom clip, so back() holds as long as pops match pushes.
  clips_.assign(1, {{}, screenSize});
  used_ = 0;
  batches_.clear();
}

// A flash is the thing's silhouette, drawn over it.
template <class Fill>
void DrawList::AddPasses(const std::shared_ptr<Texture>& texture, std::size_t count,
                         const Paint& paint, Fill fill) {
  if (count == 0 || paint.tint.a <= 0) return;
  const auto variant = paint.grey ? TextureVariant::Grey : TextureVariant::Normal;
  // The pointer from Extend holds only until the next Extend, which may move the array, so each
  // fill must write its full count at once.
  fill(Extend(texture, variant, count), paint.tint);
  if (paint.fillPhase <= 0) return;
  fill(Extend(texture, TextureVariant::Silhouette, count),
       paint.fillColor.WithAlpha(paint.tint.a * Clamp01(paint.fillPhase)));
}

void DrawList::Add(const Mesh& mesh, const Affine& placement, const Paint& paint) {
  const Affine toPixels = ToPixels(placement, paint.snap);
  AddPasses(mesh.texture, mesh.vertices.size(), paint, [&](ScreenVertex* out, Color tint) {
    for (const auto& [position, uv, color] : mesh.vertices) {
      *out++ = {toPixels.Point(position), uv, Premultiplied(color * tint, paint.additive)};
    }
  });
}

void DrawList::Add(const Sprite& sprite, const Affine& placement, const Paint& paint) {
  const Affine toPixels = ToPixels(placement, paint.snap);
  const Bounds& box = sprite.Box();
  const Bounds& uv = sprite.Uv();
  AddPasses(sprite.GetTexture(), kQuadVertices, paint, [&](ScreenVertex* out, Color tint) {
    const auto color = Premultiplied(tint, paint.additive);
    out[0] = out[5] = {toPixels.Point(box.min), uv.min, color};
    out[1] = {toPixels.Point({box.min.x, box.max.y}), {uv.min.x, uv.max.y}, color};
    out[2] = out[3] = {toPixels.Point(box.max), uv.max, color};
    out[4] = {toPixels.Point({box.max.x, box.min.y}), {uv.max.x, uv.min.y}, color};
  });
}

bool DrawList::Shows(const Bounds& box, const Affine& placement) const {
  return OnScreen(box, placement).Overlaps(clips_.back());
}

float DrawList::PixelsPerUnit(const Affine& placement) const {
  return std::max(Length(view_.Vector(placement.x)), Length(view_.Vector(placement.y)));
}

void DrawList::PushClip(const Bounds& box, const Affine& placement) {
  const Bounds inner = OnScreen(box, placement);
  const Bounds outer = clips_.back();
  // A box outside the outer clip collapses onto its edge: 150 to 200 within 0 to 100 becomes 100
  // to 100, which is empty.
  clips_.push_back(
      {glm::clamp(inner.min, outer.min, outer.max), glm::clamp(inner.max, outer.min, outer.max)});
}

DrawList::ScreenVertex* DrawList::Extend(const std::shared_ptr<Texture>& texture,
                                         TextureVariant variant, std::size_t count) {
  // Only the last batch can be joined, since joining an earlier one would break the back to front
  // order.
  const bool joins = !batches_.empty() && batches_.back().texture == texture &&
                     batches_.back().variant == variant && batches_.back().clip == clips_.back();
  if (!joins) batches_.push_back({texture, variant, clips_.back(), used_, 0});
  batches_.back().count += count;
  used_ += count;
  if (used_ > vertices_.size()) vertices_.resize(2 * used_);
  return &vertices_[used_ - count];
}

Affine DrawList::ToPixels(const Affine& placement, bool snap) const {
  const auto [x, y, origin] = view_ * placement;
  const Vec2 fromTop{origin.x, screenSize_.y - origin.y};
  // Only the origin snaps; rounding the axes would change the thing's size.
  return {{x.x, -x.y}, {y.x, -y.y}, snap ? glm::round(fromTop) : fromTop};
}

Bounds DrawList::OnScreen(const Bounds& box, const Affine& placement) const {
  const Affine toScreen = view_ * placement;
  const Vec2 size = box.Size();
  // The sums give the upright box around a turned one: a 2 by 2 box turned by 45 degrees becomes
  // about 2.83 wide and high.
  return Bounds::Around(toScreen.Point(box.Center()),
                        glm::abs(toScreen.x * size.x) + glm::abs(toScreen.y * size.y));
}

}  // namespace moonleaf
