/*
 * Finds scripts among the game's resources, runs them in the single Lua state and remembers what
 * imports returned. Import and TryImport share DoImportScript, which goes through CallScript to
 * ExecuteScript; calling CallScript directly bypasses the cache.
 */
#include "framework/lua/LuaModule.h"

#include "engine/core/Convert.h"
#include "framework/log/Log.h"
#include "framework/resources/ZResourceModule.h"

namespace moonleaf {
namespace {

ValueList LuaImport(const ValueList& args) {
  const auto name = FromValue<std::string>(args.empty() ? Value() : args.front());
  // The script gets the result followed by true.
  return ToValues(LuaModule::Instance().Import(name), true);
}

}  // namespace

LuaModule& LuaModule::Instance() {
  // Never destroyed, so it stays usable while other static objects are torn down.
  static auto& instance = *new LuaModule;
  return instance;
}

Task LuaModule::Init() {
  // Must come before "Main" runs, so that it can import other scripts.
  luaEnv_.SetGlobal("import", MakeFunction(LuaImport));
  luaEnv_.AddBuiltInModules();
  co_await NextFrame();
  CallScript("Main");
  isInited_ = true;
}

std::string LuaModule::GetScriptPath(const std::string& relativePath) const {
  // "UI/Main" becomes "Lua/UI/Main.luac" with ByteCode on.
  return Format(ByteCode ? "{0}/{1}.luac" : "{0}/{1}.lua", "Lua", relativePath);
}

bool LuaModule::HasScript(const std::string& relativePath) const {
  return ZResourceModule::IsResourceExist(GetScriptPath(relativePath));
}

Value LuaModule::CallScript(const std::string& relativePath) {
  if (relativePath.empty() || !HasScript(relativePath)) return {};
  const std::string path = GetScriptPath(relativePath);
  const auto bytes = ZResourceModule::LoadAssetsSync(path);
  Debuger::Assert(bytes, "ExecuteScript error,script byte null,path:{0}", path);
  return ExecuteScript(*bytes, relativePath);
}

Value LuaModule::ExecuteScript(std::string_view bytes, std::string_view chunkName) {
  ValueList results = luaEnv_.Run(bytes, chunkName);
  if (results.size() > 1) return Value(std::move(results));
  return results.empty() ? Value() : results.front();
}

Value LuaModule::Import(const std::string& name) {
  // A remembered script is served without looking for its file again.
  if (importCache_.contains(name) || HasScript(name)) return DoImportScript(name);
  throw std::runtime_error(Format("Not found Lua Script: {0}", name));
}

std::optional<Value> LuaModule::TryImport(const std::string& name) {
  if (HasScript(name)) return DoImportScript(name);
  Log::Error("{0} not exist !", name);
  return std::nullopt;
}

Value LuaModule::DoImportScript(const std::string& name) {
  if (importCache_.contains(name)) return importCache_.at(name);
  const Value result = CallScript(name);
  // Reached only if the script did not throw, so a failed one runs again at the next import.
  if (CacheMode) importCache_[name] = result;
  return result;
}

}  // namespace moonleaf
