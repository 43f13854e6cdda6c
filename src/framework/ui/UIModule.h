// The window manager. A window "Shop" is the template ui/Shop, driven by the script UI/Shop:
//
//   UIModule::Instance().OpenWindow("Shop", {"mall"});
//
// It loads over a few frames and is then kept; the one opened last draws on top. Main thread only.
#pragma once

#include <map>
#include <typeindex>

#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "engine/scene/Task.h"
#include "framework/ui/CommonAtlases.h"
#include "framework/ui/GUIBridge.h"
#include "framework/ui/UILoadState.h"

namespace moonleaf {

class Camera;

inline namespace Zelkova {
inline namespace UI {

class UIModule : public Object {
 public:
  using Record = std::shared_ptr<UILoadState>;
  using Controller = std::shared_ptr<UIController>;

  static constexpr auto CommonAtlases = kCommonAtlases;

  static UIModule& Instance();

  // An open window stays as it is; a loading one opens with the arguments given last.
  Record OpenWindow(const std::string& name, ValueList args = {});
  // Hides it, or cancels its opening. A dynamic copy is destroyed.
  void CloseWindow(const std::string& name);
  void ToggleWindow(const std::string& name, ValueList args = {});
  void CloseAllWindows();
  // A copy of the window `uiName`, known by a name of its own.
  Record OpenDynamicWindow(const std::string& uiName, const std::string& instanceName,
                           ValueList args = {});

  bool IsOpen(const std::string& name) const;
  bool IsLoad(const std::string& name) const;  // loaded or loading
  Controller GetOpenedWindow(const std::string& name) const;
  // The open window drawn over all others, or none.
  Controller FrontWindow() const;
  Controller GetUIBase(const std::string& name) const;

  // Throws for a window that is known already.
  Record LoadWindow(const std::string& name, bool openWhenFinish, ValueList args = {});
  // Without `isOnInit` the window is initialised when it is first opened.
  Record PreLoadUIWindow(const std::string& uiTemplateName, bool isOnInit, ValueList args = {});
  TaskHandle ReloadWindow(const std::string& uiTemplateName, Action callback = {});

  // Runs the callback once the window is loaded. Only CallUI starts a load.
  void CallUI(const std::string& name, UILoadState::Callback callback, ValueList args = {});
  void CallDynamicUI(const std::string& name, UILoadState::Callback callback, ValueList args = {});

  void DestroyWindow(const std::string& name, bool destroyImmediate = false);
  void DestroyAllWindows();

  // A window whose controller is a class of the game's own. It is loaded at once and kept, apart
  // from the others, and shown with DisPlay. Throws when its template is missing.
  template <std::derived_from<UIController> T>
  std::shared_ptr<T> GetOrCreateUI() {
    if (!dict_.contains(typeid(T))) CreateTyped(std::make_shared<T>());
    return GetExistUI<T>();
  }
  template <std::derived_from<UIController> T>
  std::shared_ptr<T> GetExistUI() const {
    const auto found = dict_.find(typeid(T));
    return found == dict_.end() ? nullptr : std::static_pointer_cast<T>(found->second);
  }
  void ForgetTyped(const UIController& controller) { dict_.erase(typeid(controller)); }

  int LoadingUICount() const { return loadingUICount_; }
  void SetLoadingUICount(int count);

  static inline std::function<void(Controller)> OnInitEvent;
  static inline std::function<void(Controller)> OnOpenEvent;
  static inline std::function<void(Controller)> OnCloseEvent;
  static inline int sortOrder = 0;  // of the next window to open

  GUIBridge UiBridge;
  OrderedMap<std::string, Record> UIWindows;
  Ref<SceneObject> UIRoot;
  Ref<SceneObject> MainUIRoot;
  Ref<SceneObject> NormalUIRoot;
  Ref<Camera> UICamera;

 private:
  UIModule();

  Record Find(const std::string& name) const;
  Record AddRecord(const std::string& templateName, const std::string& instanceName,
                   bool openWhenFinish, ValueList args);
  Task LoadTask(Record record, Action callback);
  Task PreLoadTask(Record record);
  void InitUIAsset(SceneObject& window);
  void InitWindow(const Record& record);
  void Open(const Record& record, ValueList args);
  void CreateTyped(const Controller& controller);

  std::map<std::type_index, Controller> dict_;
  int loadingUICount_ = 0;
};

}  // namespace UI
}  // namespace Zelkova
}  // namespace moonleaf
