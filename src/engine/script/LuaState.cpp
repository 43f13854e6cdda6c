/*
 * Runs script code by entering the shared machine with one lambda for each job. What a job finds
 * is read into a Value before its lambda ends, because Enter restores the Lua stack afterwards.
 * The constructor opens the libraries before it runs the prelude, which uses them. A coroutine
 * shares its state's machine and keeps its thread in a Value between steps.
 */
#include "engine/script/LuaState.h"

#include "engine/core/EngineLog.h"
#include "engine/core/Random.h"
#include "engine/script/Classes.h"
#include "engine/script/Machine.h"
#include "engine/script/Stack.h"
#include "engine/script/modules/Modules.h"

namespace moonleaf {
namespace {

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

constexpr luaL_Reg kBuiltInModules[] = {
    {"rapidjson", lua::OpenRapidJson},
    {"lpeg", luaopen_lpeg},
    {"sproto.core", lua::OpenSprotoCore},
    {"crypt", lua::OpenCrypt},
    {},
};

// Scripts are content, so `require` must not search the machine's folders.
constexpr std::string_view kPrelude = R"(
  package.searchers = { package.searchers[1] }
  math.randomseed(...)
)";

int Print(lua_State* L) {
  std::string line;
  // The count is taken before the first push. luaL_tolstring pushes a text each round, which the
  // loop pops again, so print(1, nil) logs "1", a tab and "nil".
  for (int index = 1, count = lua_gettop(L); index <= count; ++index, lua_pop(L, 1)) {
    if (index > 1) line += '\t';
    line += luaL_tolstring(L, index, nullptr);
  }
  EngineLog::Info(line);
  return 0;
}

void PushChunk(lua_State* L, std::string_view chunk, std::string_view name) {
  if (chunk.starts_with(kByteOrderMark)) chunk.remove_prefix(kByteOrderMark.size());
  // The "@" marks the name as a file's, so messages show it plainly and not as [string "..."].
  const std::string source = "@" + std::string(name);
  if (luaL_loadbuffer(L, chunk.data(), chunk.size(), source.c_str()) != LUA_OK) lua_error(L);
}

int AppendCompiled(lua_State*, const void* bytes, size_t count, void* compiled) {
  static_cast<Bytes*>(compiled)->append(static_cast<const char*>(bytes), count);
  return 0;
}

void Move(lua_State* from, lua_State* to, int count) {
  if (!lua_checkstack(to, count)) throw LuaError("The Lua stack is full");
  lua_xmove(from, to, count);
}

}  // namespace

LuaState::LuaState() : machine_(std::make_shared<lua::Machine>()) {
  machine_->Enter([](lua_State* L) {
    luaL_openlibs(L);
    lua_register(L, "print", lua::Native<Print>);
    lua::OpenStack(L);
    lua::OpenClasses(L);
  });
  Load(kPrelude, "prelude").Call({static_cast<std::int64_t>(Random::Game().Bits())});
}

// Values can still share the machine, so letting go of the pointer might not close it. Closing it
// here makes them throw when used.
LuaState::~LuaState() { machine_->Close(); }

ValueList LuaState::Run(std::string_view chunk, std::string_view name) {
  return Load(chunk, name).Call();
}

Value LuaState::Load(std::string_view chunk, std::string_view name) {
  Value function;
  machine_->Enter([&](lua_State* L) {
    PushChunk(L, chunk, name);
    function = lua::Read(L, -1);
  });
  return function;
}

Bytes LuaState::Compile(std::string_view source, std::string_view name) {
  Bytes compiled;
  // A throwaway machine, since compiling needs no libraries. No shared_ptr owns it, so no table or
  // function may be read out of it: a Handle calls shared_from_this.
  lua::Machine().Enter([&](lua_State* L) {
    PushChunk(L, source, name);
    lua_dump(L, AppendCompiled, &compiled, /*strip=*/false);
  });
  return compiled;
}

int LuaState::ParameterCount(const Value& function) { return lua::ParameterCount(function); }

Value LuaState::GetGlobal(std::string_view name) const {
  Value value;
  machine_->Enter([&](lua_State* L) {
    lua_getglobal(L, std::string(name).c_str());
    value = lua::Read(L, -1);
  });
  return value;
}

void LuaState::SetGlobal(std::string_view name, const Value& value) {
  machine_->Enter([&](lua_State* L) {
    lua::Push(L, value);
    lua_setglobal(L, std::string(name).c_str());
  });
}

void LuaState::AddBuiltInModules() {
  machine_->Enter([](lua_State* L) {
    // The one searcher that the prelude keeps looks in this table, so `require` runs the opener on
    // first use.
    luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_PRELOAD_TABLE);
    luaL_setfuncs(L, kBuiltInModules, 0);
  });
}

std::optional<ScriptPlace> FindCallingScriptPlace(int level) {
  lua_State* L = lua::Calling::Current();
  std::optional<ScriptPlace> place;
  lua_Debug frame;
  // Level 0 is the C++ function itself. If an outermost f calls pcall, which calls g, which calls
  // C++, then `level` 2 passes over pcall and gives f, and so does 5, as the last place found
  // stays.
  for (int up = 1, found = 0; L && found < std::max(level, 1) && lua_getstack(L, up, &frame);
       ++up) {
    lua_getinfo(L, "Sln", &frame);
    if (frame.currentline < 0) continue;  // a function of C's in between, such as pcall
    place = ScriptPlace{frame.short_src, frame.currentline, frame.name ? frame.name : frame.what};
    ++found;
  }
  return place;
}

LuaCoroutine::LuaCoroutine(LuaState& state, const Value& function) : machine_(state.machine_) {
  machine_->Enter([&](lua_State* L) {
    lua_State* thread = lua_newthread(L);
    // The Value anchors the thread in the registry; without it Lua could collect the coroutine
    // between two steps.
    thread_ = lua::Read(L, -1);
    lua::Push(L, function);
    Move(L, thread, 1);
  });
}

ValueList LuaCoroutine::Resume(const ValueList& args) {
  if (finished_) throw LuaError("The coroutine has finished");
  ValueList results;
  machine_->Enter([&](lua_State* L) {
    lua::Push(L, thread_);
    lua_State* thread = lua_tothread(L, 1);
    const int argCount = lua::PushAll(L, args);
    Move(L, thread, argCount);
    int resultCount = 0;
    const int status = lua_resume(thread, L, argCount, &resultCount);
    // Set before the error is raised, so that a coroutine that failed refuses the next Resume.
    finished_ = status != LUA_YIELD;
    if (status != LUA_OK && status != LUA_YIELD) {
      Move(thread, L, 1);
      lua::PushTraceback(L, thread, 0);
      lua_error(L);
    }
    Move(thread, L, resultCount);
    results = lua::ReadFrom(L, 2);
  });
  return results;
}

}  // namespace moonleaf
