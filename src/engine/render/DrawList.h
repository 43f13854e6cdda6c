// One frame's picture: triangles in screen pixels, back to front. Whatever follows on with the same
// texture and clip joins the same batch, and a batch is one draw call.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"

namespace moonleaf {

// How triangles are coloured.
struct Paint {
  Color tint;
  bool additive = false;
  bool grey = false;
  // The hit flash: how far, from 0 to 1, every texel is turned to the fill colour.
  float fillPhase = 0;
  Color fillColor;
  // Moves the origin to the nearest pixel corner, which keeps text sharp.
  bool snap = false;
};

// There are no shaders, so each look of a texture is a copy of its own.
enum class TextureVariant { Normal, Grey, Silhouette };

class DrawList {
 public:
  struct ScreenVertex {
    Vec2 position;  // From the top left corner, y down.
    Vec2 uv;
    std::array<std::uint8_t, 4> color;  // Premultiplied. Without alpha it adds light.
  };
  struct Batch {
    std::shared_ptr<Texture> texture;
    TextureVariant variant;
    Bounds clip;  // Screen coordinates, y up.
    std::size_t first;
    std::size_t count;
  };

  // Drops everything drawn so far.
  void Reset(Vec2 screenSize, Color background);

  // The view takes the world to the screen. After a reset the two are the same.
  void SetView(const Affine& view) { view_ = view; }
  const Affine& View() const { return view_; }

  // In all of these, `placement` takes the thing's own space to the world.
  void Add(const Mesh& mesh, const Affine& placement, const Paint& paint = {});
  // A sprite's own space is in design pixels around its pivot.
  void Add(const Sprite& sprite, const Affine& placement, const Paint& paint = {});
  // Whether any of the box lies on the screen and within the clip.
  bool Shows(const Bounds& box, const Affine& placement) const;
  // How many screen pixels one unit covers.
  float PixelsPerUnit(const Affine& placement) const;
  // Clips nest. A turned box clips to the upright box around it.
  void PushClip(const Bounds& box, const Affine& placement);
  void PopClip() { clips_.pop_back(); }

  Vec2 ScreenSize() const { return screenSize_; }
  Color Background() const { return background_; }
  std::span<const ScreenVertex> Vertices() const { return {vertices_.data(), used_}; }
  std::span<const Batch> Batches() const { return batches_; }

 private:
  template <class Fill>
  void AddPasses(const std::shared_ptr<Texture>& texture, std::size_t count, const Paint& paint,
                 Fill fill);
  ScreenVertex* Extend(const std::shared_ptr<Texture>& texture, TextureVariant variant,
                       std::size_t count);
  Affine ToPixels(const Affine& placement, bool snap) const;
  Bounds OnScreen(const Bounds& box, const Affine& placement) const;

  Vec2 screenSize_;
  Color background_;
  Affine view_;
  std::vector<Bounds> clips_{Bounds{}};
  std::vector<ScreenVertex> vertices_;  // Only grows; the first `used_` count.
  std::size_t used_ = 0;
  std::vector<Batch> batches_;
};

}  // namespace moonleaf
