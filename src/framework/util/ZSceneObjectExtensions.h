// Switching objects that may be gone or were never assigned: nothing happens then.
#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

namespace moonleaf {
inline namespace ZSceneObjectExtensions {

inline void SetActiveX(Ref<SceneObject> object, bool visible) {
  if (object) object->SetActive(visible);
}

// Switches the component's whole object.
inline void SetActive(Ref<Component> component, bool visible) {
  if (component) component->Owner().SetActive(visible);
}

// Active in the scene, not just by its own switch.
inline bool IsActive(Ref<SceneObject> object) { return object && object->ActiveInScene(); }

inline void SetName(Ref<SceneObject> object, std::string_view name) {
  if (object && object->Name() != name) object->SetName(name);
}

// Of the object's rectangle, which keeps its width.
void SetHeight(Ref<SceneObject> object, float height);

}  // namespace ZSceneObjectExtensions
}  // namespace moonleaf
