/*
 * Looks up or adds the rectangle on first use, then keeps a reference to it.
 */
#include "engine/ui/CanvasPart.h"

#include "engine/scene/SceneObject.h"

namespace moonleaf {

RectTransform& CanvasPart::Rect() const {
  if (rect_) return *rect_;
  RectTransform& rect = Owner().GetOrAdd<RectTransform>();
  rect_ = rect;
  return rect;
}

}  // namespace moonleaf
