#include "engine/text/TextBlock.h"

#include "engine/text/GlyphAtlas.h"

namespace moonleaf {
namespace {

// In ems. The baseline lies where capitals and figures come out centred in their line.
constexpr float kLineHeight = 1.25f;
constexpr float kBaseline = 0.99f;
// Letters larger than this, in screen pixels, are magnified.
constexpr int kMaxGlyphSize = 256;
constexpr float kShrinkStep = 0.95f;
// Lengths and scales that differ by less than this share are the same but for rounding.
constexpr float kTolerance = 1e-3f;
// While a text shrinks, its letters are drawn smaller down to this share of the size they were
// made for, rather than made anew in every frame.
constexpr float kShrinkingReuse = 0.25f;

bool IsNear(float a, float b) { return std::abs(a - b) <= kTolerance * b; }

}  // namespace

Vec2 SpareShares(TextAnchor anchor) {
  const int index = static_cast<int>(anchor);
  return Vec2(index % 3, index / 3) * 0.5f;
}

void TextBlock::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  layout_.reset();
  meshIsStale_ = true;
}

void TextBlock::SetStyle(const TextStyle& style) {
  meshIsStale_ |= std::exchange(style_, style) != style;
}

void TextBlock::SetBox(const Bounds& box) { meshIsStale_ |= std::exchange(box_, box) != box; }

float TextBlock::PreferredWidth() { return Measure(kMaxFloat, style_.fontSize).x; }
float TextBlock::PreferredHeight(float width) { return Measure(width, style_.fontSize).y; }

float TextBlock::FittedFontSize() {
  if (style_.minFontSize <= 0) return style_.fontSize;
  const Vec2 room = box_.Size() * (1 + kTolerance);
  for (float size = style_.fontSize; size > style_.minFontSize; size *= kShrinkStep) {
    const Vec2 needed = Measure(box_.Size().x, size);
    const bool splitsWord = std::ranges::any_of(Layout().Lines(WrapWidth(box_.Size().x, size)),
                                                &TextLayout::Line::splitsWord);
    // The space above the first line and below the last may stick out.
    const float inkHeight = needed.y - (kLineHeight - 1) * size;
    if (needed.x <= room.x && inkHeight <= room.y && !splitsWord) return size;
  }
  return std::min(style_.minFontSize, style_.fontSize);
}

bool TextBlock::Refresh(float pixelsPerUnit) {
  const float scale = ChooseScale(pixelsPerUnit);
  if (!meshIsStale_ && scale == meshScale_) return false;
  meshIsStale_ = false;
  meshScale_ = scale;
  if (!BuildMesh()) {
    GlyphAtlas::TurnPage();
    BuildMesh();
  }
  return true;
}

TextLayout& TextBlock::Layout() { return layout_ ? *layout_ : layout_.emplace(text_); }

float TextBlock::WrapWidth(float width, float fontSize) const {
  return style_.wrap && width != kMaxFloat ? Ratio(width, fontSize) : kMaxFloat;
}

Vec2 TextBlock::Measure(float width, float fontSize) {
  const auto lines = Layout().Lines(WrapWidth(width, fontSize));
  if (lines.empty()) return {};
  const float widest = std::ranges::max(lines, {}, &TextLayout::Line::width).width;
  return Vec2(widest, kLineHeight * (1 + (lines.size() - 1) * style_.lineSpacing)) * fontSize;
}

float TextBlock::ChooseScale(float pixelsPerUnit) {
  if (!(pixelsPerUnit > 0)) return 0;
  const float last = std::exchange(lastScale_, pixelsPerUnit);
  if (IsNear(pixelsPerUnit, meshScale_)) return meshScale_;
  if (last == 0 || IsNear(pixelsPerUnit, last)) return pixelsPerUnit;
  if (pixelsPerUnit < meshScale_ && pixelsPerUnit >= meshScale_ * kShrinkingReuse)
    return meshScale_;
  return std::exp2(std::ceil(2 * std::log2(pixelsPerUnit)) / 2);
}

// False when the page of glyphs ran out of room.
bool TextBlock::BuildMesh() {
  mesh_.vertices.clear();
  mesh_.texture = GlyphAtlas::Page();
  const float fontSize = FittedFontSize();
  if (!(fontSize * meshScale_ >= 1)) return true;
  return (style_.outline <= 0 || AddLetters(fontSize, style_.outline)) && AddLetters(fontSize, 0);
}

TextBlock::GlyphScale TextBlock::ScaleOf(float fontSize, float outline) const {
  const float shownSize = fontSize * meshScale_;
  const int size = std::min(RoundToInt(shownSize), kMaxGlyphSize);
  const float pixel = std::max(shownSize / kMaxGlyphSize, 1.0f) / meshScale_;
  return {size, outline > 0 ? std::clamp(RoundToInt(outline / pixel), 1, size) : 0, pixel};
}

// All the glyphs that AddLetters asks for, in the same order.
void TextBlock::PrepareGlyphs(float fontSize) {
  // Texts are made again and again, mostly of letters that the atlas has.
  static std::vector<GlyphKey> keys;
  keys.clear();
  const auto addKeys = [&](float outline) {
    const GlyphScale scale = ScaleOf(fontSize, outline);
    for (const TextLayout::Line& line : Layout().Lines(WrapWidth(box_.Size().x, fontSize))) {
      for (const TextLayout::Letter& letter : Layout().LettersOf(line)) {
        if (letter.advance != 0)
          keys.push_back({letter.face, letter.code, scale.size, scale.outline});
      }
    }
  };
  if (style_.outline > 0) addKeys(style_.outline);
  addKeys(0);
  GlyphAtlas::Prepare(keys);
}

bool TextBlock::AddLetters(float fontSize, float outline) {
  const auto [glyphSize, glyphOutline, pixel] = ScaleOf(fontSize, outline);
  const Vec2 shares = SpareShares(style_.alignment);
  const Vec2 room = box_.Size();
  float baseline =
      box_.max.y - (room.y - Measure(room.x, fontSize).y) * shares.y - kBaseline * fontSize;
  for (const TextLayout::Line& line : Layout().Lines(WrapWidth(room.x, fontSize))) {
    Vec2 pen{box_.min.x + (room.x - line.width * fontSize) * shares.x,
             std::round(baseline / pixel) * pixel};
    for (const TextLayout::Letter& letter : Layout().LettersOf(line)) {
      if (letter.advance == 0) continue;
      const GlyphKey key{letter.face, letter.code, glyphSize, glyphOutline};
      const GlyphAtlas::Glyph* glyph = GlyphAtlas::Known(key);
      // New letters are made all together, which is quicker.
      if (!glyph) PrepareGlyphs(fontSize);
      if (!glyph && !(glyph = GlyphAtlas::Find(key))) return false;
      Color color =
          outline > 0 ? style_.outlineColor : letter.color.value_or(style_.color.WithAlpha(1));
      color.a *= style_.color.a;
      if (glyph->box != Bounds{}) {
        mesh_.AddQuad({pen + glyph->box.min * pixel, pen + glyph->box.max * pixel}, glyph->uv,
                      color);
      }
      pen.x += letter.advance * fontSize;
    }
    baseline -= kLineHeight * style_.lineSpacing * fontSize;
  }
  return true;
}

}  // namespace moonleaf
