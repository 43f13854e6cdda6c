#include "engine/text/WorldText.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {

void WorldText::Draw(DrawList& list) {
  const Affine placement = Owner().ToDrawn() * Affine::From({}, 0, Vec2(1 / kPixelsPerUnit));
  // A whole width each way covers any alignment.
  const Vec2 reach = Reach() * 2.0f;
  if (!list.Shows({-reach, reach}, placement)) return;
  block_.Refresh(list.PixelsPerUnit(placement));
  list.Add(block_.GetMesh(), placement, {.tint = kWhite.WithAlpha(color.a), .snap = true});
}

Vec2 WorldText::Size() { return Reach() * (2 / kPixelsPerUnit); }

Vec2 WorldText::Reach() {
  // Fading goes through the tint, so that it does not rebuild the mesh.
  block_.SetStyle({.fontSize = fontSize,
                   .color = color.WithAlpha(1),
                   .alignment = alignment,
                   .wrap = false,
                   .outline = outline,
                   .outlineColor = outlineColor});
  block_.SetText(text);
  return Vec2(block_.PreferredWidth(), block_.PreferredHeight(0)) * 0.5f + outline;
}

}  // namespace moonleaf
