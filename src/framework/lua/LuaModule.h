// The game's one Lua state, and the scripts in Lua/. A script goes by its path without extension,
// such as "UI/Main". Its result is the value that it returns, or the list of them if there are
// several. An error in a script reaches whoever ran it, as a LuaError. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/script/LuaState.h"
#include "framework/app/Startup.h"

namespace moonleaf {
inline namespace Zelkova {

class LuaModule : public Object, public IModuleInitable {
 public:
  // The state draws its seed from the game's dice when it is made, here.
  static LuaModule& Instance();

  // Offers the scripts `import` and the native modules, and a frame later runs "Main".
  Task Init() override;
  bool IsInited() const { return isInited_; }
  LuaState& ENV() { return luaEnv_; }

  bool HasScript(const std::string& relativePath) const;
  // Runs it, whether or not it has run before. Nil when there is no such script.
  Value CallScript(const std::string& relativePath);
  Value ExecuteScript(std::string_view bytes, std::string_view chunkName);

  // These run a script once and remember its result. For a missing one Import throws, and
  // TryImport logs an error.
  Value Import(const std::string& name);
  std::optional<Value> TryImport(const std::string& name);
  bool ClearCache(const std::string& name) { return importCache_.erase(name) > 0; }
  void ClearAllCache() { importCache_.clear(); }

  static inline bool CacheMode = true;  // off: every import runs the script again
  bool ByteCode = true;                 // the files are ".luac" rather than ".lua"

 private:
  LuaModule() = default;

  std::string GetScriptPath(const std::string& relativePath) const;
  Value DoImportScript(const std::string& name);

  LuaState luaEnv_;
  std::map<std::string, Value> importCache_;
  bool isInited_ = false;
};

}  // namespace Zelkova
}  // namespace moonleaf
