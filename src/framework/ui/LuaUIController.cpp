/*
 * Binds a window to the Lua table that its script returns and passes the window's events on to
 * that table. Binding imports the script, lets its `new` make the table, fills in the outlets and
 * then runs the script's OnInit. OnOpen and OnClose try to bind again, without a warning, while
 * there is no table, so a script that was missing at first is picked up later. These steps share
 * luaTable_, which is nil until the binding.
 */
#include "framework/ui/LuaUIController.h"

#include "engine/core/Convert.h"
#include "engine/scene/SceneObject.h"
#include "framework/log/Log.h"
#include "framework/lua/LuaModule.h"
#include "framework/ui/UILuaOutlet.h"

namespace moonleaf {
namespace {

// Null both for a class name that ClassInfo does not know and for an object without such a
// component. A subclass matches too, and the first match wins.
Component* ComponentNamed(const SceneObject& object, std::string_view className) {
  const ClassInfo* type = ClassInfo::Find(className);
  for (Component* component : object.GetAll<Component>()) {
    if (type && component->Class().IsA(*type)) return component;
  }
  return nullptr;
}

void Fill(Value::Table& table, const UILuaOutlet& outlet) {
  for (const OutletInfo& info : outlet.OutletInfos) {
    const auto* object = dynamic_cast<SceneObject*>(info.Object.Get());
    // An object is its own transform.
    if (!object || info.ComponentType == "SceneObject" || info.ComponentType == "Transform") {
      table.Set(info.Name, info.Object);
    } else if (Component* part = ComponentNamed(*object, info.ComponentType)) {
      table.Set(info.Name, ToValue(part));
    } else {
      EngineLog::Error(Format("Missing Component `{0}` at object `{1}` which named `{2}`",
                              info.ComponentType, object->Path(), info.Name));
    }
  }
}

void CallIfPresent(Value table, std::string_view name) {
  if (const Value function = table[name]; function.IsFunction()) function.Call({table});
}

}  // namespace

bool LuaUIController::CheckInitScript(bool showWarn) {
  if (!LuaModule::CacheMode) ClearLuaTableCache();
  const std::optional<Value> script = LuaModule::Instance().TryImport(UILuaPath());
  if (!script) {
    if (showWarn) Log::Warning("Import UI Lua Script failed: {0}", UILuaPath());
    return false;
  }
  const Value self = ToValue(*this);
  Value table = *script;
  // A `new` that returns nothing yields nil, which the Assert below refuses.
  if (const Value make = table["new"]; make.IsFunction()) {
    const ValueList made = make.Call({self});
    table = made.empty() ? Value() : made.front();
  }
  Debuger::Assert(table.IsTable(), "{0} Script Must Return Lua Table with functions!",
                  UITemplateName);
  // The table counts as bound before OnInit runs, so an OnOpen from inside it does not bind again.
  // Outlets and Controller go in first because OnInit may read them.
  luaTable_ = table;
  SetOutlet(table);
  const Value init = table["OnInit"];
  Debuger::Assert(init.IsFunction(), "Must have OnInit function - {0}", UIName);
  table.AsTable().Set("Controller", self);
  init.Call({table, self});
  return true;
}

void LuaUIController::SetOutlet(const Value& table) const {
  if (table.IsNil()) return;
  if (const auto* collection = gameObject->Get<UILuaOutletCollection>()) {
    for (const Ref<UILuaOutlet> outlet : collection->UILuaOutlets) {
      if (outlet) Fill(table.AsTable(), *outlet);
    }
  } else if (const auto* outlet = gameObject->Get<UILuaOutlet>()) {
    Fill(table.AsTable(), *outlet);
  }
}

void LuaUIController::OnOpen(const ValueList& args) {
  LastOnOpenArgs = args;
  UIController::OnOpen(args);
  if (!IsBound()) return;
  const Value open = luaTable_["OnOpen"];
  if (!open.IsFunction()) return Log::Error("Not Exists `OnOpen` in lua: {0}", UITemplateName);
  // The script's function takes its own table first: args {"mall"} become {table, "mall"}.
  ValueList selfAndArgs = args;
  selfAndArgs.insert(selfAndArgs.begin(), luaTable_);
  open.Call(selfAndArgs);
}

void LuaUIController::OnClose() {
  UIController::OnClose();
  if (IsBound()) CallIfPresent(luaTable_, "OnClose");
}

void LuaUIController::OnDestroy() {
  UIController::OnDestroy();
  // Goes by luaTable_ and not by IsBound, so that destroying a window does not import its script.
  // The field is already nil when the script's OnDestroy runs.
  CallIfPresent(std::exchange(luaTable_, {}), "OnDestroy");
}

void LuaUIController::ClearLuaTableCache() {
  luaTable_ = {};
  LuaModule::Instance().ClearCache(UILuaPath());
}

}  // namespace moonleaf
