// A Lua interpreter in which every described class is a global (see docs/scripting.md). Tables and
// functions come out as Values that keep their identity; such a Value may outlive the state, and
// then throws when used. A state belongs to the thread that made it.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Bytes.h"
#include "engine/core/Value.h"

namespace moonleaf {

namespace lua {
class Machine;
}

// Thrown by whatever runs Lua code that fails. The message has script, line and traceback.
class LuaError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

class LuaState {
 public:
  LuaState();
  LuaState(const LuaState&) = delete;
  ~LuaState();

  // A chunk is source text or the result of Compile. Errors call it by `name`; a compiled chunk
  // keeps the name that it was compiled with.
  ValueList Run(std::string_view chunk, std::string_view name);
  Value Load(std::string_view chunk, std::string_view name);  // as a function, without running it
  static Bytes Compile(std::string_view source, std::string_view name);

  // How many parameters a script's function names; 0 for any other function.
  static int ParameterCount(const Value& function);

  Value GetGlobal(std::string_view name) const;
  // For a C++ function, pass MakeFunction(...) or ToValue(std::function(...)) of Convert.h.
  void SetGlobal(std::string_view name, const Value& value);

  // Lets scripts require "rapidjson", "lpeg", "sproto.core" and "crypt".
  void AddBuiltInModules();

 private:
  friend class LuaCoroutine;

  std::shared_ptr<lua::Machine> machine_;
};

// A line of a script that is running.
struct ScriptPlace {
  std::string chunk;
  int line = 0;  // -1 in a function of C++
  std::string function;
};

// Where the script stands that called the C++ function running now, `level` script calls up from
// it (1 is its nearest caller in a script; functions of C's between, such as pcall, are passed
// over), or the outermost script call if there are fewer. None if no script called.
std::optional<ScriptPlace> FindCallingScriptPlace(int level = 1);

// A Lua function that runs in steps, each up to its next coroutine.yield.
class LuaCoroutine {
 public:
  LuaCoroutine(LuaState& state, const Value& function);

  // The arguments go to the function, later to the yield. Gives what it yields or returns. An error
  // finishes it.
  ValueList Resume(const ValueList& args = {});
  bool IsFinished() const { return finished_; }

 private:
  std::shared_ptr<lua::Machine> machine_;
  Value thread_;
  bool finished_ = false;
};

}  // namespace moonleaf
