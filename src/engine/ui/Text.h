// A text in a rectangle; TextBlock tells of wrapping, shrinking and colour tags. In a rectangle
// without width it does not wrap. By default it lets touches through.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/TextBlock.h"
#include "engine/ui/Graphic.h"

namespace moonleaf {

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);

  // The style's colour is not used: the graphic's is.
  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);
  float FontSize() const { return style_.fontSize; }
  void SetFontSize(float size);
  TextAnchor Alignment() const { return style_.alignment; }
  void SetAlignment(TextAnchor alignment);

  // Of the longest line when nothing wraps, and of all lines at the rectangle's width.
  float PreferredWidth();
  float PreferredHeight();

  void Draw(DrawList& list, const Affine& placement, const Paint& paint) override;
  std::optional<float> PreferredLength(int axis) override;

 private:
  void FillMesh(Mesh& mesh) override;
  TextBlock& Block();

  std::string text_;
  TextStyle style_;
  TextBlock block_;
};

}  // namespace moonleaf
