// The base of the interface's components: what canvases, layouts and rectangles ask of them.
#pragma once

#include <optional>

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace moonleaf {

// What an object of a canvas takes over from those above it.
struct CanvasState {
  Paint paint;
  Vec2 drawOffset;             // world units
  std::optional<Bounds> clip;  // world space
  bool takesTouches = true;
};

class CanvasPart : public Component {
 public:
  // The object's rectangle; it gets one if it has none.
  RectTransform& Rect() const;

  // The first three are asked of running parts only. Affect holds for the object and for all below
  // it.
  virtual void Affect(CanvasState& /*state*/) const {}
  // `placement` takes the object's own space to the world.
  virtual void Draw(DrawList& /*list*/, const Affine& /*placement*/, const Paint& /*paint*/) {}
  // Whether a touch within the rectangle ends at this object.
  virtual bool CatchesTouches() const { return false; }
  // The width (axis 0) or height (axis 1) that a layout should give the object, if it matters.
  virtual std::optional<float> PreferredLength(int /*axis*/) { return std::nullopt; }

  // The rectangle's box has changed.
  virtual void OnResized() {}

 private:
  mutable Ref<RectTransform> rect_;
};

}  // namespace moonleaf
