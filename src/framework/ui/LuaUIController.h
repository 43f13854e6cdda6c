// Drives a window by the table that its script returns; docs/scripting.md has the protocol.
#pragma once

#include "framework/ui/UIController.h"

namespace moonleaf {
inline namespace Zelkova {

class LuaUIController : public UIController {
 public:
  using UIController::UIController;

  void OnInit() override { CheckInitScript(true); }
  void OnOpen(const ValueList& args) override;
  void OnClose() override;
  void OnDestroy() override;

  std::string UILuaPath() const { return "UI/" + UITemplateName; }
  const Value& LuaTable() const { return luaTable_; }  // nil until bound

  // Binds the script and runs its OnInit. False when it is missing; throws when it is malformed.
  bool CheckInitScript(bool showWarn);
  void SetOutlet(const Value& table) const;
  void ClearLuaTableCache();

  ValueList LastOnOpenArgs;

 private:
  bool IsBound() { return !luaTable_.IsNil() || CheckInitScript(false); }

  Value luaTable_;
};

}  // namespace Zelkova
}  // namespace moonleaf
