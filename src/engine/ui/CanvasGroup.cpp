/*
 * Groups multiply alpha and masks intersect clips, so a branch can only narrow what it inherits.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"

namespace moonleaf {

void CanvasGroup::Affect(CanvasState& state) const {
  state.paint.tint.a *= Clamp01(alpha);
  state.takesTouches &= blocksRaycasts;
}

void RectMask::Affect(CanvasState& state) const {
  const Vec2 corner = Owner().LocalToWorld(Rect().Box().min);
  const Bounds own = Bounds{corner, corner}.Including(Owner().LocalToWorld(Rect().Box().max));
  const Bounds outer = state.clip.value_or(own);
  // Clamping keeps a mask outside the outer one from inverting: 12 to 15 within 0 to 10 becomes 10
  // to 10.
  state.clip =
      Bounds{glm::clamp(own.min, outer.min, outer.max), glm::clamp(own.max, outer.min, outer.max)};
}

}  // namespace moonleaf
