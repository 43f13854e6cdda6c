// What the window manager knows of one window, from the start of its load to its destruction.
#pragma once

#include <deque>
#include <functional>

#include "framework/ui/UIController.h"

namespace moonleaf {

class AssetBundleLoader;

inline namespace Zelkova {
inline namespace UI {

class UIWindowAsset;

class UILoadState : public Described {
 public:
  using Callback = std::function<void(std::shared_ptr<UIController> window, const ValueList& args)>;

  // Runs the callback at once, or queues it while the window loads.
  void DoCallback(Callback callback, ValueList args);
  void RunQueuedCallbacks();

  std::string TemplateName;
  std::string InstanceName;                // differs for a dynamic copy
  std::shared_ptr<UIController> UIWindow;  // null while loading
  Ref<UIWindowAsset> WindowAsset;
  bool IsLoading = true;
  bool IsStaticUI = true;  // closing hides it rather than destroys it
  bool openWhenFinish = false;
  ValueList OpenArgs;
  std::shared_ptr<AssetBundleLoader> UIResourceLoader;
  bool isOnInit = false;  // its initialisation has run or is under way

 private:
  std::deque<std::pair<Callback, ValueList>> callbacksWhenFinish_;
};

}  // namespace UI
}  // namespace Zelkova
}  // namespace moonleaf
