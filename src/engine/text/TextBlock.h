// A UTF-8 text set in a box: it breaks lines, measures itself and makes its mesh, and does each
// again only when something has changed. Lengths are in the owner's units, as the font size is.
//
// `<color=#rrggbb>` and `</color>` colour a stretch and may nest; anything else shows as written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Mesh.h"
#include "engine/text/TextLayout.h"

namespace moonleaf {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// How much of the spare room lies to the left of what is aligned, and how much above it.
Vec2 SpareShares(TextAnchor anchor);

struct TextStyle {
  float fontSize = 24;
  Color color;  // Tags replace all of it but the alpha.
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  float lineSpacing = 1;
  // Above 0, a text too large for its box shrinks to fit, at most to this size.
  float minFontSize = 0;
  float outline = 0;  // How far it reaches beyond the letters.
  Color outlineColor = kBlack;

  bool operator==(const TextStyle&) const = default;
};

class TextBlock {
 public:
  void SetText(std::string_view text);
  void SetStyle(const TextStyle& style);
  // What does not fit runs over the edges.
  void SetBox(const Bounds& box);

  // Of the longest line when nothing wraps, at the full font size.
  float PreferredWidth();
  // In a box of that width, at the full font size.
  float PreferredHeight(float width);
  // The font size after shrinking to fit.
  float FittedFontSize();

  // Brings the mesh up to date for showing at that scale (DrawList::PixelsPerUnit), and tells
  // whether it changed. Call it whenever the text is drawn, and draw with Paint::snap: a scale that
  // is being animated makes do with a few sizes of letters, and one that has settled gets its own.
  bool Refresh(float pixelsPerUnit);
  const Mesh& GetMesh() const { return mesh_; }

 private:
  TextLayout& Layout();
  float WrapWidth(float width, float fontSize) const;
  Vec2 Measure(float width, float fontSize);
  float ChooseScale(float pixelsPerUnit);
  // Of the glyphs, in screen pixels, and of one of their pixels, in the owner's units.
  struct GlyphScale {
    int size = 0;
    int outline = 0;
    float pixel = 0;
  };

  bool BuildMesh();
  GlyphScale ScaleOf(float fontSize, float outline) const;
  void PrepareGlyphs(float fontSize);
  bool AddLetters(float fontSize, float outline);

  std::string text_;
  TextStyle style_;
  Bounds box_;
  std::optional<TextLayout> layout_;
  Mesh mesh_;
  bool meshIsStale_ = true;
  float meshScale_ = 0;
  float lastScale_ = 0;
};

}  // namespace moonleaf
