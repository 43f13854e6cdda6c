/*
 * Owns the Lua state and guards the way into it. Enter runs a body in a protected call, restores
 * the stack and only then turns a failure into a LuaError. Handles pin Lua values in the registry
 * and share the machine, so they outlast its closing and can tell.
 */
#include "engine/script/Machine.h"

#include <utility>

#include "engine/script/LuaState.h"

namespace moonleaf::lua {
namespace {

using Body = std::function<void(lua_State*)>;

constexpr int kStackToEnter = 3;

// Lua copies the main thread's extra space into each new coroutine, so the slot can be read from
// there too.
Machine*& MachineSlot(lua_State* L) { return *static_cast<Machine**>(lua_getextraspace(L)); }

int RunBody(lua_State* L) {
  const Body& body = *static_cast<const Body*>(lua_touserdata(L, 1));
  // Leaves the stack empty, so that a body finds the first thing it pushes at index 1.
  lua_pop(L, 1);
  body(L);
  return 0;
}

int OnError(lua_State* L) {
  PushTraceback(L, L, 1);
  return 1;
}

}  // namespace

void PushTraceback(lua_State* L, lua_State* thread, int level) {
  const char* message = luaL_tolstring(L, -1, nullptr);
  // An error that has passed through C++ already has the deeper, fuller traceback.
  const bool isTraced = std::string_view(message).find("\nstack traceback:") != std::string::npos;
  lua_Debug caller;
  const bool hasCallers = lua_getstack(thread, level + 1, &caller);
  if (hasCallers && !isTraced) luaL_traceback(L, thread, message, level);
}

Machine::Machine() : state_(luaL_newstate()) {
  if (!state_) throw std::bad_alloc();
  MachineSlot(state_) = this;
}

Machine& Machine::Of(lua_State* L) { return *MachineSlot(L); }

void Machine::Close() {
  // The member is null before lua_close runs: finalisers drop Values, whose handles then find the
  // machine unusable and leave the registry alone.
  if (state_) lua_close(std::exchange(state_, nullptr));
}

void Machine::Enter(const Body& body) {
  if (!IsUsable()) throw LuaError("The Lua state is closed, or belongs to another thread");
  lua_State* L = state_;
  if (!lua_checkstack(L, kStackToEnter)) throw LuaError("The Lua stack is full");
  const int top = lua_gettop(L);
  lua_pushcfunction(L, OnError);
  lua_pushcfunction(L, Native<RunBody>);
  lua_pushlightuserdata(L, const_cast<Body*>(&body));
  const bool failed = lua_pcall(L, 1, 0, top + 1) != LUA_OK;
  // Copied before the stack is cut, after which Lua may collect the string.
  const std::string message = failed && lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
  lua_settop(L, top);
  if (failed) throw LuaError(message);
}

Handle::Handle(lua_State* L, int index)
    : machine_(Machine::Of(L).shared_from_this()), address_(lua_topointer(L, index)) {
  lua_pushvalue(L, index);
  reference_ = luaL_ref(L, LUA_REGISTRYINDEX);
}

// On another thread the value has to stay until the state closes.
Handle::~Handle() {
  if (!machine_->IsUsable() || !lua_checkstack(machine_->state_, 1)) return;
  luaL_unref(machine_->state_, LUA_REGISTRYINDEX, reference_);
  machine_->handles_.erase(address_);
}

void Handle::Use(const Body& body) const {
  machine_->Enter([&](lua_State* L) {
    Push(L);
    body(L);
  });
}

}  // namespace moonleaf::lua
