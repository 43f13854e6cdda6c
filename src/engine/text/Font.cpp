#include "engine/text/Font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <optional>
#include <span>
#include <unordered_map>

#include "engine/core/EngineLog.h"
#include "engine/core/Files.h"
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

class Typeface {
 public:
  // Upright strokes are thickened by that many ems.
  // The file is read whole: a letter is read from it in many small pieces, and each piece from the
  // disk would cost a seek and a read.
  Typeface(const char* path, float thickening)
      : file_(ReadFile(path).value_or(Bytes())), thickening_(thickening) {
    if (!file_.empty() && TTF_Init() == 0) {
      font_.reset(TTF_OpenFontRW(SDL_RWFromConstMem(file_.data(), static_cast<int>(file_.size())),
                                 1, kMeasuringSize));
    }
    if (!font_) {
      EngineLog::Error(fmt::format("Cannot read the font {}: {}", path,
                                   file_.empty() ? "no such file" : TTF_GetError()));
    }
  }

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

  // The font reads from it as long as it is open.
  const Bytes file_;
  SdlOwned<TTF_Font, TTF_CloseFont> font_;
  float thickening_;
  Setting setting_;
  std::unordered_map<char32_t, std::optional<float>> advances_;
};

Typeface& Open(Face face) {
  if (face == Face::Main) {
    static Typeface main("/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf", 0);
    return main;
  }
  // It comes in one weight only, lighter than the main face.
  static Typeface fallback("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0.03f);
  return fallback;
}

}  // namespace

bool Font::Has(Face face, char32_t code) { return Open(face).Advance(code).has_value(); }

// A missing letter shows as the face's empty box.
float Font::Advance(Face face, char32_t code) { return Open(face).Advance(code).value_or(1); }

GlyphImage Font::Rasterize(const GlyphKey& key) { return Open(key.face).Rasterize(key); }

}  // namespace moonleaf
