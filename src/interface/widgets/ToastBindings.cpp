/*
 * Describes ToastManager, under its own name, as a Component with one field and two methods.
 */
#include "engine/core/Describe.h"
#include "engine/scene/SceneObject.h"
#include "interface/widgets/ToastManager.h"

namespace moonleaf {
namespace {

// The class overloads Toast, so its address alone would be ambiguous; this picks the overload with
// the callback.
void Toast(ToastManager& manager, SceneObject& toast, SceneObject* parent,
           const std::function<void(SceneObject&)>& InitCallback) {
  manager.Toast(toast, parent, InitCallback);
}

const auto kToastManager = Describe<ToastManager, Component>("ToastManager")
                               .Field("isGameScene", &ToastManager::isGameScene)
                               .Method("Toast", Toast)
                               .Method("ClearAll", &ToastManager::ClearAll);

}  // namespace
}  // namespace moonleaf
