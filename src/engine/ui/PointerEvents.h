// What fingers and the mouse do to the interface. A component hears of it by also deriving from a
// handler. An event goes to the running handlers of the nearest object, at or above the one that
// was hit, that has any of the kind.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace moonleaf {

class SceneObject;

enum class PointerAction { Down, Up, Click, Catch, BeginDrag, Drag, EndDrag, Wheel, Enter, Exit };

// Positions are screen coordinates.
struct PointerEvent {
  int finger = 0;
  Vec2 position;
  Vec2 pressPosition;
  Vec2 notches;             // of the wheel
  Ref<SceneObject> target;  // what was hit when the finger went down
};

// Every Down is followed by an Up, wherever the finger lifts, if the handler is still running. A
// drag that another object takes over brings the Up early.
struct PressHandler {
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// A finger went down and up on the same object, and dragged nothing in between.
struct ClickHandler {
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

struct DragHandler {
  // A finger has come down, and may go on to drag.
  virtual void OnCatch(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
  // Whether the drag begins only after a few pixels, so that a shaky tap is still a tap.
  virtual bool UsesDragThreshold() const { return true; }
};

struct WheelHandler {
  virtual void OnWheel(const PointerEvent& event) = 0;
};

// The mouse came to lie over the object, or left it.
struct HoverHandler {
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

}  // namespace moonleaf
