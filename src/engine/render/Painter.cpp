/*
 * Draws a DrawList through an SDL renderer, to the window or into a picture. Paint drops the
 * copies of dead textures, starts decoding new images on other threads, then walks the batches,
 * where CopyOf finds or makes the renderer's copy of each texture variant. Colours are
 * premultiplied unless the renderer refuses the custom blend mode; then blend_ becomes plain
 * alpha, and pictures and vertices are prepared to suit. The worker threads only decode, and leave
 * the renderer to the calling thread.
 */
#include "engine/render/Painter.h"

#include <fmt/format.h>

#include <future>
#include <map>

#include "engine/core/EngineLog.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/Sdl.h"
#include "engine/render/Texture.h"

namespace moonleaf {
namespace {

using ScreenVertex = DrawList::ScreenVertex;
using SdlTexture = SdlOwned<SDL_Texture, SDL_DestroyTexture>;

SDL_BlendMode Blend(SDL_BlendFactor source, SDL_BlendFactor target) {
  return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target,
                                    SDL_BLENDOPERATION_ADD);
}

void Recolor(Picture& picture, TextureVariant variant) {
  if (variant == TextureVariant::Normal) return;
  for (Pixel& p : picture.pixels) {
    // The weights add up to 256, so the shift keeps white at exactly 255.
    const int luma = (77 * p.r + 150 * p.g + 29 * p.b) >> 8;
    p.r = p.g = p.b = variant == TextureVariant::Grey ? luma : 255;
  }
}

void Premultiply(Picture& picture) {
  for (Pixel& p : picture.pixels) {
    if (p.a == 255) continue;
    // Adding 127 rounds to the nearest: 200 at an alpha of 128 becomes 100.
    for (std::uint8_t* channel : {&p.r, &p.g, &p.b}) *channel = (*channel * p.a + 127) / 255;
  }
}

// The nearest that plain alpha blending comes to a premultiplied colour.
void Straighten(ScreenVertex& vertex) {
  auto& [r, g, b, a] = vertex.color;
  // Alpha must be raised before the division, to at least the largest channel, so that no result
  // exceeds 255. An additive (100, 50, 0, 0) becomes (255, 127, 0, 100), and the floor of 1 avoids
  // dividing by zero.
  a = std::max({r, g, b, a, std::uint8_t{1}});
  for (std::uint8_t* channel : {&r, &g, &b}) *channel = *channel * 255 / a;
}

Picture PictureOf(const Texture::Patch& patch) {
  Picture picture(patch.width, patch.height);
  std::ranges::transform(patch.coverage, picture.pixels.begin(), [](std::uint8_t alpha) {
    return Pixel{255, 255, 255, alpha};
  });
  return picture;
}

// Edges are rounded rather than sizes, so two clips that share an edge still meet without a gap or
// an overlap.
SDL_Rect FromTop(const Bounds& box, float screenHeight) {
  const int left = RoundToInt(box.min.x);
  const int top = RoundToInt(screenHeight - box.max.y);
  return {left, top, RoundToInt(box.max.x) - left, RoundToInt(screenHeight - box.min.y) - top};
}

}  // namespace

class Painter::Device {
 public:
  explicit Device(SDL_Window* window)
      : renderer_(SdlChecked(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC))) {
    // SDL's software renderer, the last resort, knows only plain alpha blending.
    if (SDL_SetRenderDrawBlendMode(Renderer(), blend_) != 0) blend_ = SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(Renderer(), blend_);
  }

  SDL_Renderer* Renderer() const { return renderer_.get(); }

  void Paint(const DrawList& list) {
    // The keys are weak, so a texture that nobody else holds loses its copies at the next paint.
    std::erase_if(copies_, [](const auto& entry) { return entry.first.expired(); });
    // Runs over the whole list before any batch is drawn, so that all decodes are under way when
    // the first one is waited for.
    DecodeAhead(list);
    Clear(list.Background());
    const auto vertices = Blendable(list.Vertices());
    for (const DrawList::Batch& batch : list.Batches()) {
      const SDL_Rect clip = FromTop(batch.clip, list.ScreenSize().y);
      // Fetched before the clip is looked at, so that a batch with an empty clip still takes the
      // decode that DecodeAhead began for it.
      SDL_Texture* texture = batch.texture ? CopyOf(batch.texture, batch.variant) : nullptr;
      // A broken image has to be skipped here, because SDL would draw its triangles in plain
      // colour for a null texture.
      if (SDL_RectEmpty(&clip) || (batch.texture && !texture)) continue;
      SDL_RenderSetClipRect(Renderer(), &clip);
      DrawTriangles(texture, vertices.subspan(batch.first, batch.count));
    }
    SDL_RenderSetClipRect(Renderer(), nullptr);
  }

  SdlTexture NewTexture(Vec2 size, SDL_TextureAccess access) {
    SdlTexture texture(SdlChecked(SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_RGBA32, access,
                                                    ToInt(size.x), ToInt(size.y))));
    SDL_SetTextureBlendMode(texture.get(), blend_);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
  }

 private:
  struct Copy {
    SdlTexture texture;  // None when the image is broken.
    // How many of the texture's patches this copy has received. Counting suffices only while new
    // patches are appended to the list.
    std::size_t patchesDone = 0;
  };

  bool IsPremultiplied() const { return blend_ != SDL_BLENDMODE_BLEND; }

  void Clear(Color color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    SDL_SetRenderDrawColor(Renderer(), byte(color.r), byte(color.g), byte(color.b), 255);
    SDL_RenderClear(Renderer());
  }

  // In the fallback the result points into straightened_ and lasts until the next call. Order and
  // count are unchanged, so the batches' offsets still fit.
  std::span<const ScreenVertex> Blendable(std::span<const ScreenVertex> vertices) {
    if (IsPremultiplied()) return vertices;
    straightened_.assign(vertices.begin(), vertices.end());
    std::ranges::for_each(straightened_, Straighten);
    return straightened_;
  }

  void DrawTriangles(SDL_Texture* texture, std::span<const ScreenVertex> vertices) {
    constexpr int kStride = sizeof(ScreenVertex);
    // Needs at least one vertex. DrawList sees to that by adding nothing for a count of 0.
    const ScreenVertex& first = vertices.front();
    SDL_RenderGeometryRaw(Renderer(), texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x,
                          kStride, static_cast<int>(vertices.size()), nullptr, 0, 0);
  }

  SDL_Texture* CopyOf(const std::shared_ptr<Texture>& texture, TextureVariant variant) {
    // Patches are white, and so look the same in every variant.
    if (texture->Png().empty()) variant = TextureVariant::Normal;
    // The entry exists before the copy is made, so a broken image is logged once and not tried
    // again each frame. Making a silhouette calls back into here and inserts into the same map,
    // which leaves std::map references such as `copy` valid.
    const auto [entry, isNew] = copies_[texture].try_emplace(variant);
    Copy& copy = entry->second;
    if (isNew) copy.texture = MakeCopy(texture, variant);
    // Catches up on patches added since the copy was last drawn, each written once.
    while (copy.texture && copy.patchesDone < texture->Patches().size()) {
      const Texture::Patch& patch = texture->Patches()[copy.patchesDone++];
      Write(copy.texture.get(), patch.x, patch.y, PictureOf(patch));
    }
    return copy.texture.get();
  }

  SdlTexture MakeCopy(const std::shared_ptr<Texture>& texture, TextureVariant variant) try {
    // The silhouette's blend mode is a custom one too, so with plain alpha the image is decoded
    // and recoloured instead.
    if (variant != TextureVariant::Silhouette || !IsPremultiplied())
      return Upload(*texture, variant);
    SDL_Texture* normal = CopyOf(texture, TextureVariant::Normal);
    // A broken normal copy has been logged already, so null is passed on without a second message.
    return normal ? SilhouetteOf(normal, texture->Size()) : nullptr;
  } catch (const std::exception& error) {
    EngineLog::Error(fmt::format("Cannot show the image {}: {}", texture->Name(), error.what()));
    return nullptr;
  }

  // Runs on worker threads as well, so it is static and gets the blend state as a value instead of
  // reading the device.
  static Picture Decoded(const Texture& texture, TextureVariant variant, bool premultiplied) {
    Picture picture = texture.Png().empty()
                          ? Picture(ToInt(texture.Size().x), ToInt(texture.Size().y))
                          : Picture::FromPng(texture.Png());
    Recolor(picture, variant);
    if (premultiplied) Premultiply(picture);
    return picture;
  }

  // The images that a frame shows for the first time are decoded side by side, each on a thread
  // of its own: the first frame of a screen would otherwise wait for one after the other.
  void DecodeAhead(const DrawList& list) {
    for (const DrawList::Batch& batch : list.Batches()) {
      const std::shared_ptr<Texture>& texture = batch.texture;
      // Silhouettes are made from the normal copy, or decoded on the spot in the fallback.
      if (!texture || texture->Png().empty() || batch.variant == TextureVariant::Silhouette) {
        continue;
      }
      const std::pair key{texture.get(), batch.variant};
      const auto known = copies_.find(texture);
      // Several batches may show the same variant in one frame; it is decoded once, and not at all
      // when a copy or a failed attempt is on record.
      if (decoding_.contains(key) ||
          (known != copies_.end() && known->second.contains(key.second))) {
        continue;
      }
      // The captured shared pointer keeps the texture alive for the thread, as the raw pointer in
      // the key would not.
      decoding_[key] =
          std::async(std::launch::async, [texture, key, premultiplied = IsPremultiplied()] {
            const SdlThreadCleanup cleanup;
            return Decoded(*texture, key.second, premultiplied);
          });
    }
  }

  SdlTexture Upload(const Texture& texture, TextureVariant variant) {
    SdlTexture copy = NewTexture(texture.Size(), SDL_TEXTUREACCESS_STATIC);
    const auto ahead = decoding_.find({&texture, variant});
    if (ahead == decoding_.end()) {
      Put(copy.get(), 0, 0, Decoded(texture, variant, IsPremultiplied()));
      return copy;
    }
    std::future<Picture> picture = std::move(ahead->second);
    // Erased before get(), which throws again whatever the decoding threw; a spent future left in
    // the map would block a later decode under that key.
    decoding_.erase(ahead);
    Put(copy.get(), 0, 0, picture.get());
    return copy;
  }

  // Cut out of white by the graphics card: decoding the image again would stall the first hit.
  SdlTexture SilhouetteOf(SDL_Texture* normal, Vec2 size) {
    SdlTexture silhouette = NewTexture(size, SDL_TEXTUREACCESS_TARGET);
    // Remembered because Paint may be drawing into Capture's texture, not the window, when a
    // silhouette is first needed.
    SDL_Texture* const target = SDL_GetRenderTarget(Renderer());
    SdlCheck(SDL_SetRenderTarget(Renderer(), silhouette.get()));
    Clear(kWhite);
    // Keeps none of the image's colour and multiplies the white by its alpha: a texel with alpha
    // 128 leaves 128 in all four channels, which is premultiplied white.
    SDL_SetTextureBlendMode(normal, Blend(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA));
    SDL_RenderCopy(Renderer(), normal, nullptr, nullptr);
    // The normal copy is shared with ordinary drawing and needs its own mode back.
    SDL_SetTextureBlendMode(normal, blend_);
    SDL_SetRenderTarget(Renderer(), target);
    return silhouette;
  }

  // Takes the picture by value because premultiplying changes it in place.
  void Write(SDL_Texture* texture, int x, int y, Picture picture) const {
    if (IsPremultiplied()) Premultiply(picture);
    Put(texture, x, y, picture);
  }

  static void Put(SDL_Texture* texture, int x, int y, const Picture& picture) {
    const SDL_Rect area{x, y, picture.width, picture.height};
    SDL_UpdateTexture(texture, &area, picture.pixels.data(), picture.BytesPerRow());
  }

  // Declared before the copies so that it is destroyed after them: destroying an SDL renderer
  // frees its textures too.
  SdlOwned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  // With premultiplied colours, filtering leaves no dark fringes, and one mode both covers and
  // adds.
  SDL_BlendMode blend_ = Blend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
  // Ordering by owner keeps an expired key in its place, so the map stays sorted until Paint
  // erases it.
  std::map<std::weak_ptr<Texture>, std::map<TextureVariant, Copy>, std::owner_less<>> copies_;
  // Every one is taken in the frame that started it, while its texture is drawn.
  std::map<std::pair<const Texture*, TextureVariant>, std::future<Picture>> decoding_;
  std::vector<ScreenVertex> straightened_;
};

Painter::Painter(SDL_Window* window) : device_(std::make_unique<Device>(window)) {}
Painter::~Painter() = default;

void Painter::FitScreen() const {
  int width = 0, height = 0;
  // On failure the screen keeps its former size.
  if (SDL_GetRendererOutputSize(device_->Renderer(), &width, &height) == 0) {
    Screen::Resize(width, height);
  }
}

void Painter::Present(const DrawList& list) {
  device_->Paint(list);
  SDL_RenderPresent(device_->Renderer());
}

Picture Painter::Capture(const DrawList& list) {
  const SdlTexture target = device_->NewTexture(list.ScreenSize(), SDL_TEXTUREACCESS_TARGET);
  SdlCheck(SDL_SetRenderTarget(device_->Renderer(), target.get()));
  device_->Paint(list);
  Picture picture(ToInt(list.ScreenSize().x), ToInt(list.ScreenSize().y));
  // Reads from the current target, so it must come before the switch back to the default one.
  SdlCheck(SDL_RenderReadPixels(device_->Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                picture.pixels.data(), picture.BytesPerRow()));
  SDL_SetRenderTarget(device_->Renderer(), nullptr);
  return picture;
}

}  // namespace moonleaf
