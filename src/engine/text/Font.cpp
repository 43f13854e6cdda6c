#include "engine/text/Font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineLog.h"
#include "engine/core/Files.h"
#include "engine/core/ThreadPool.h"
#include "engine/render/Sdl.h"

namespace moonleaf {
namespace {

// Large enough for whole pixels to be a fine measure.
constexpr int kMeasuringSize = 1000;
// At this resolution a point is a pixel.
constexpr int kDpi = 72;
// Letters are drawn wider than they are shown, so that they stay sharp between two pixels.
constexpr int kOversampling = 2;

Texture::Patch Thickened(Texture::Patch ink, int texels) {
  if (texels <= 0) return ink;
  Texture::Patch thick{ink.x, ink.y, ink.width + texels, ink.height};
  thick.coverage.resize(thick.width * thick.height);
  for (int y = 0; y < ink.height; ++y) {
    for (int x = 0; x < ink.width; ++x) {
      for (auto& texel : std::span(thick.coverage).subspan(y * thick.width + x, texels + 1)) {
        texel = std::max(texel, ink.coverage[y * ink.width + x]);
      }
    }
  }
  return thick;
}

// Upright strokes are thickened by `thickening` ems.
struct FaceFile {
  const char* path;
  float thickening;

  // Mapped whole, once: a letter is read in many small pieces, and each piece from the disk would
  // cost a seek and a read, while only the pages read take up memory. Every open copy of the face
  // reads from it, to the end of the process.
  std::span<const char> Contents() const {
    static auto& mapped = *new std::map<const char*, const MappedFile>;
    return mapped.try_emplace(path, path).first->second.Contents();
  }
};

constexpr FaceFile kMainFile{"/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf", 0};
// It comes in one weight only, lighter than the main face.
constexpr FaceFile kFallbackFile{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0.03f};

class Typeface {
 public:
  // Opening a font may not overlap the opening or closing of another, in any thread.
  explicit Typeface(const FaceFile& file) : thickening_(file.thickening) {
    const std::span<const char> bytes = file.Contents();
    if (!bytes.empty() && TTF_Init() == 0) {
      font_.reset(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())),
                                 1, kMeasuringSize));
    }
    if (!font_) {
      EngineLog::Error(fmt::format("Cannot read the font {}: {}", file.path,
                                   bytes.empty() ? "no such file" : TTF_GetError()));
    }
  }

  bool IsOpen() const { return font_ != nullptr; }

  // None for a letter that the face lacks.
  std::optional<float> Advance(char32_t code) {
    const auto [entry, isNew] = advances_.try_emplace(code);
    if (isNew && font_ && TTF_GlyphIsProvided32(font_.get(), code)) {
      Use({kMeasuringSize, 1, 0});
      entry->second = static_cast<float>(Measure(code).advance) / kMeasuringSize;
    }
    return entry->second;
  }

  GlyphImage Rasterize(const GlyphKey& key) {
    if (!font_) return {};
    // An outline would be stretched along with the letter.
    const int stretch = key.outline > 0 ? 1 : kOversampling;
    Use({key.size, stretch, key.outline});
    const SdlOwned<SDL_Surface, SDL_FreeSurface> surface(
        TTF_RenderGlyph32_Shaded(font_.get(), key.code, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!surface) return {};
    const Metrics metrics = Measure(key.code);
    const Vec2 pen{std::max(-metrics.left, 0) + key.outline,
                   std::max(TTF_FontAscent(font_.get()), metrics.top) - key.outline};
    GlyphImage image{Thickened(InkOf(*surface), RoundToInt(thickening_ * key.size * stretch))};
    const Vec2 topLeft = Vec2(image.ink.x, image.ink.y) - pen;
    image.box = {{topLeft.x / stretch, -topLeft.y - image.ink.height},
                 {(topLeft.x + image.ink.width) / stretch, -topLeft.y}};
    return image;
  }

 private:
  struct Setting {
    int size = 0;
    int stretch = 0;
    int outline = 0;
    bool operator==(const Setting&) const = default;
  };
  struct Metrics {
    int left = 0;
    int top = 0;
    int advance = 0;
  };

  void Use(const Setting& setting) {
    if (std::exchange(setting_, setting) == setting) return;
    TTF_SetFontSizeDPI(font_.get(), setting.size, kDpi * setting.stretch, kDpi);
    TTF_SetFontOutline(font_.get(), setting.outline);
    TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
  }

  Metrics Measure(char32_t code) const {
    Metrics m;
    TTF_GlyphMetrics32(font_.get(), code, &m.left, nullptr, nullptr, &m.top, &m.advance);
    return m;
  }

  // The smallest rectangle that holds all the ink. A shaded surface's palette index is coverage.
  static Texture::Patch InkOf(const SDL_Surface& surface) {
    const auto row = [&](int y) {
      return static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    };
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
      for (int x = 0; x < surface.w; ++x) {
        if (row(y)[x] == 0) continue;
        left = std::min(left, x);
        right = std::max(right, x + 1);
        top = std::min(top, y);
        bottom = y + 1;
      }
    }
    if (right == 0) return {};
    Texture::Patch ink{left, top, right - left, bottom - top};
    for (int y = top; y < bottom; ++y) {
      ink.coverage.insert(ink.coverage.end(), row(y) + left, row(y) + right);
    }
    return ink;
  }

  SdlOwned<TTF_Font, TTF_CloseFont> font_;
  float thickening_;
  Setting setting_;
  std::unordered_map<char32_t, std::optional<float>> advances_;
};

// Both faces for one thread, each opened when first needed. A font is used by one thread at a time.
class Faces {
 public:
  Typeface& Open(Face face) {
    std::optional<Typeface>& typeface = face == Face::Main ? main_ : fallback_;
    return typeface ? *typeface : typeface.emplace(face == Face::Main ? kMainFile : kFallbackFile);
  }

 private:
  std::optional<Typeface> main_;
  std::optional<Typeface> fallback_;
};

// Letters wanted together are shared out among the main thread and these when there are enough.
// Each helper's faces take most of a megabyte.
constexpr unsigned kHelpers = 2;
constexpr std::size_t kLeastShared = 4;

// The main thread's faces come first, then one set for each helper.
std::vector<Faces>& Copies() {
  static std::vector<Faces> copies(1 + kHelpers);
  return copies;
}

// Letters to be drawn by whoever comes first. It outlives the call in helpers that come late.
struct Batch {
  explicit Batch(std::span<const GlyphKey> wanted)
      : keys(wanted.begin(), wanted.end()), images(keys.size()) {}

  void Draw(Faces& faces) {
    for (std::size_t i = next++; i < keys.size(); i = next++) {
      images[i] = faces.Open(keys[i].face).Rasterize(keys[i]);
      ++drawn;
      drawn.notify_one();
    }
  }

  void WaitUntilDrawn() {
    for (std::size_t count = drawn; count < keys.size(); count = drawn) drawn.wait(count);
  }

  const std::vector<GlyphKey> keys;
  std::vector<GlyphImage> images;
  std::atomic<std::size_t> next = 0;
  std::atomic<std::size_t> drawn = 0;
};

ThreadPool& Helpers() {
  static ThreadPool helpers(kHelpers);
  return helpers;
}

}  // namespace

bool Font::Has(Face face, char32_t code) {
  return Copies().front().Open(face).Advance(code).has_value();
}

// A missing letter shows as the face's empty box.
float Font::Advance(Face face, char32_t code) {
  return Copies().front().Open(face).Advance(code).value_or(1);
}

GlyphImage Font::Rasterize(const GlyphKey& key) {
  return Copies().front().Open(key.face).Rasterize(key);
}

// The main thread and the helpers take the letters one at a time, each drawing with its own copy of
// the faces, and the main thread waits only for letters that a helper has begun. So a helper that
// is late to start costs nothing, and the letters come out the same whichever copy draws them.
std::vector<GlyphImage> Font::RasterizeAll(std::span<const GlyphKey> keys) {
  const auto batch = std::make_shared<Batch>(keys);
  // A face that cannot be read has no letters to share, and its error is told once.
  const bool canShare = keys.size() >= kLeastShared && std::ranges::all_of(keys, [](auto& key) {
                          return Copies().front().Open(key.face).IsOpen();
                        });
  if (canShare) {
    // Opened here, on the main thread, one after another.
    for (Faces& faces : Copies()) {
      for (const GlyphKey& key : keys) faces.Open(key.face);
    }
    for (std::size_t helper = 1; helper < Copies().size(); ++helper) {
      Helpers().Queue([batch, helper] {
        const SdlThreadCleanup cleanup;
        batch->Draw(Copies()[helper]);
      });
    }
  }
  batch->Draw(Copies().front());
  batch->WaitUntilDrawn();
  return std::move(batch->images);
}

}  // namespace moonleaf
