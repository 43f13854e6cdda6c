/*
 * Sets the height through the object's RectTransform, and does nothing without an object.
 */
#include "framework/util/ZSceneObjectExtensions.h"

#include "engine/ui/RectTransform.h"

namespace moonleaf {

void ZSceneObjectExtensions::SetHeight(Ref<SceneObject> object, float height) {
  if (object) object->Require<RectTransform>().SetHeight(height);
}

}  // namespace moonleaf
