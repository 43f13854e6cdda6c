// The window manager's dealings with the engine: turning bundles into window objects.
#pragma once

#include "engine/scene/Task.h"
#include "framework/ui/UILoadState.h"

namespace moonleaf {

class EventSystem;

inline namespace Zelkova {
inline namespace UI {

struct UILoadRequest {
  Ref<SceneObject> Asset;  // false when the load has failed
};

class GUIBridge : public Object {
 public:
  Ref<moonleaf::EventSystem> EventSystem;  // of the interface, on `gameObject`
  Ref<SceneObject> gameObject;

  // Makes a new window object. The record gets the bundle's loader, whatever comes of it.
  static Task LoadUIAsset(std::shared_ptr<UILoadState> record, UILoadRequest* request);
  // The same at once, without keeping the bundle. Throws when it fails.
  static SceneObject& LoadUIAssetSync(const std::string& uiTemplateName);
  // Decodes the window's template ahead, so that its first load only copies it; that load still
  // takes the frames that it would have. Does nothing unless the bundles that the window depends
  // on are loaded, since loading them here would shorten its first load.
  static void PrepareTemplate(const std::string& uiTemplateName);
  // Lets go of the prepared templates that no load has taken.
  static void ForgetPreparedTemplates();

  static std::shared_ptr<UIController> CreateUIController(SceneObject& uiObj,
                                                          const std::string& uiTemplateName);
};

}  // namespace UI
}  // namespace Zelkova
}  // namespace moonleaf
