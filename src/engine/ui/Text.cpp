/*
 * Connects a TextBlock to a graphic and to the layout. Setters store the text or style, and Block
 * hands the current style, colour and box to the TextBlock before it measures or draws, so none of
 * these can be stale.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Layout.h"

namespace moonleaf {

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  block_.SetText(text_);
  Layout::MarkDirty(Owner());
}

void Text::SetStyle(const TextStyle& style) {
  if (std::exchange(style_, style) != style) Layout::MarkDirty(Owner());
}

void Text::SetFontSize(float size) {
  TextStyle style = style_;
  style.fontSize = size;
  SetStyle(style);
}

// Leaves the layout alone, since alignment does not change the preferred size; Block passes it on
// at the next use.
void Text::SetAlignment(TextAnchor alignment) { style_.alignment = alignment; }

// Rounded up, so that a box of this width surely holds the line.
float Text::PreferredWidth() { return std::ceil(Block().PreferredWidth()); }
float Text::PreferredHeight() { return Block().PreferredHeight(Rect().Width()); }

void Text::Draw(DrawList& list, const Affine& placement, const Paint& paint) {
  // The mesh must be marked before Graphic::Draw, which would otherwise go on with the old one.
  if (Block().Refresh(list.PixelsPerUnit(placement))) MarkMeshDirty();
  Paint sharp = paint;
  sharp.snap = true;
  Graphic::Draw(list, placement, sharp);
}

std::optional<float> Text::PreferredLength(int axis) {
  if (style_.minFontSize > 0) return std::nullopt;  // It is the text that gives way.
  return axis == 0 ? PreferredWidth() : PreferredHeight();
}

void Text::FillMesh(Mesh& mesh) { mesh = block_.GetMesh(); }

TextBlock& Text::Block() {
  TextStyle style = style_;
  style.color = GetColor();
  style.wrap &= Rect().Width() > 0;
  block_.SetStyle(style);
  block_.SetBox(Rect().Box());
  return block_;
}

}  // namespace moonleaf
