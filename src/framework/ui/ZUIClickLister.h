#pragma once

#include "engine/ui/Button.h"

namespace moonleaf {

class ZUIClickLister {
 public:
  // Has each click on the button call the handler with it. False, with an error, without a button.
  static bool Get(Ref<Button> go, std::function<void(Ref<Button>)> ClickEvent) {
    if (go) {
      go->onClick.Connect([=] { ClickEvent(go); });
    } else {
      EngineLog::Error("bind Event faild ! go is null");
    }
    return static_cast<bool>(go);
  }
};

}  // namespace moonleaf
