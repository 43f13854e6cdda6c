// Turns the touches of a frame into pointer events, for any number of fingers at once. It works
// without the component; that is a switch which, while disabled, keeps all new presses out.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace moonleaf {

class EventSystem final : public Component {
 public:
  // Every object that catches a touch at the screen point, topmost first.
  static std::vector<Ref<SceneObject>> RaycastAll(Vec2 point);
  // The topmost of them; null if there is none.
  static SceneObject* HitAt(Vec2 point);
  // The middle of an interface object, in screen coordinates.
  static Vec2 ScreenPointOf(const SceneObject& object);

  // The nearest object at or above this one that has a running handler for the action.
  static SceneObject* HandlerOf(SceneObject* object, PointerAction action);
  // Runs the handlers of that very object.
  static void Execute(SceneObject& object, PointerAction action, const PointerEvent& event);

  // For the frame loop, after Input::BeginFrame.
  static void Dispatch();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace moonleaf
