// What stands behind a window: a script's table (LuaUIController) or a class of the game's own.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Value.h"

namespace moonleaf {

class Canvas;
class SceneObject;

inline namespace Zelkova {
inline namespace UI {

class UIController : public Described, public std::enable_shared_from_this<UIController> {
 public:
  explicit UIController(const std::string& templateName)
      : UITemplateName(templateName), UIName(templateName) {}

  virtual void OnInit() {}
  virtual void BeforeOpen(const ValueList& /*args*/) {}
  virtual void OnOpen(const ValueList& /*args*/) { isVisiable = true; }
  virtual void OnClose() { isVisiable = false; }
  virtual void OnDestroy();
  // Opens or closes the window.
  virtual void DisPlay(bool visible);

  // Null for a window without one, and once it is destroyed.
  moonleaf::Canvas* Canvas() const;
  // By its canvas, or without one by its object. None of these runs OnOpen or OnClose.
  bool IsShown() const;
  void Show();
  void Hide();

  std::string UITemplateName;
  std::string UIName;
  Ref<SceneObject> gameObject;
  bool isVisiable = false;
  bool IsGameBaseUI = false;  // made by UIModule::GetOrCreateUI
};

}  // namespace UI
}  // namespace Zelkova
}  // namespace moonleaf
