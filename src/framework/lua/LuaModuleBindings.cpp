/*
 * Makes the LuaModule singleton available to scripts, static initialisation doing the registering.
 * Most entries point straight at the class; the local functions adapt those whose C++ types do not
 * suit a script, such as an optional, a Task or the Lua state itself.
 */
#include "engine/core/Describe.h"
#include "framework/app/ZSGame.h"
#include "framework/lua/LuaModule.h"
#include "framework/util/RunningTask.h"

namespace moonleaf {
namespace {

// Gives whether there is such a script, and its result.
Varargs TryImport(LuaModule& lua, const std::string& name) {
  // The leading flag tells a missing script, false, from one that ran and returned nil, true.
  const std::optional<Value> result = lua.TryImport(name);
  return {ToValues(result.has_value(), result)};
}

// Scripts see the state as its table of globals.
Value GlobalTable(LuaModule& lua) { return lua.ENV().GetGlobal("_G"); }

// Registers the built-ins again and runs "Main" anew, a frame later.
std::shared_ptr<RunningTask> Init(LuaModule& lua) {
  // The game's task host drives the coroutine, and the script receives a shared handle to it.
  return std::make_shared<RunningTask>(ZSGame::TaskHost().StartTask(lua.Init()));
}

Value ExecuteScript(LuaModule& lua, std::string_view bytes, std::optional<std::string> chunkName) {
  // Without a name the chunk is called "chunk".
  return lua.ExecuteScript(bytes, chunkName.value_or("chunk"));
}

// IsInited and ENV have only a getter.
const auto kLuaModule = Describe<LuaModule>("LuaModule")
                            .StaticProperty("Instance", &LuaModule::Instance)
                            .StaticProperty("CacheMode", &LuaModule::CacheMode)
                            .Property("ByteCode", &LuaModule::ByteCode)
                            .Property("IsInited", &LuaModule::IsInited)
                            .Property("ENV", GlobalTable)
                            .Method("Init", Init)
                            .Method("HasScript", &LuaModule::HasScript)
                            .Method("CallScript", &LuaModule::CallScript)
                            .Method("ExecuteScript", ExecuteScript)
                            .Method("Import", &LuaModule::Import)
                            .Method("TryImport", TryImport)
                            .Method("ClearCache", &LuaModule::ClearCache)
                            .Method("ClearAllCache", &LuaModule::ClearAllCache);

}  // namespace
}  // namespace moonleaf
