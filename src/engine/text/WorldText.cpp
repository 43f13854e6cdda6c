#include "engine/text/WorldText.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {

void WorldText::Draw(DrawList& list) {
  // Fading goes through the tint, so that it does not rebuild the mesh.
  block_.SetStyle({.fontSize = fontSize,
                   .color = color.WithAlpha(1),
                   .alignment = alignment,
                   .wrap = false,
                   .outline = outline,
                   .outlineColor = outlineColor});
  block_.SetText(text);
  const Affine placement = Owner().ToDrawn() * Affine::From({}, 0, Vec2(1 / kPixelsPerUnit));
  const Vec2 reach = Vec2(block_.PreferredWidth(), block_.PreferredHeight(0)) + outline;
  if (!list.Shows({-reach, reach}, placement)) return;
  block_.Refresh(list.PixelsPerUnit(placement));
  list.Add(block_.GetMesh(), placement, {.tint = kWhite.WithAlpha(color.a), .snap = true});
}

}  // namespace moonleaf
