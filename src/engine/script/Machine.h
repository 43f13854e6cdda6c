// The interpreter behind a LuaState, shared with every handle into it so that these can tell when
// it has closed.
#pragma once

#include <functional>
#include <memory>
#include <thread>
#include <unordered_map>

#include "engine/script/LuaApi.h"

namespace moonleaf::lua {

class Handle;

class Machine : public std::enable_shared_from_this<Machine> {
 public:
  Machine();
  Machine(const Machine&) = delete;
  ~Machine() { Close(); }

  static Machine& Of(lua_State* L);

  void Close();

  // The one way from C++ into Lua: runs `body` on an empty stack, and throws a LuaError if it
  // fails.
  void Enter(const std::function<void(lua_State*)>& body);

 private:
  friend class Handle;

  bool IsUsable() const { return std::this_thread::get_id() == thread_ && state_; }

  lua_State* state_;
  std::thread::id thread_ = std::this_thread::get_id();
  std::unordered_map<const void*, std::weak_ptr<Handle>> handles_;
};

// Keeps one Lua value alive for C++.
class Handle {
 public:
  // The same table or function gives the same handle, which is what makes Values of it equal.
  template <std::derived_from<Handle> T>
  static std::shared_ptr<T> Of(lua_State* L, int index) {
    std::weak_ptr<Handle>& known = Machine::Of(L).handles_[lua_topointer(L, index)];
    auto handle = std::dynamic_pointer_cast<T>(known.lock());
    if (!handle) known = handle = std::make_shared<T>(L, index);
    return handle;
  }

  Handle(lua_State* L, int index);
  Handle(const Handle&) = delete;
  virtual ~Handle();

  bool BelongsTo(lua_State* L) const { return machine_.get() == &Machine::Of(L); }
  void Push(lua_State* L) const { lua_rawgeti(L, LUA_REGISTRYINDEX, reference_); }

 protected:
  // Enters the machine with the value as the only one on the stack.
  void Use(const std::function<void(lua_State*)>& body) const;

 private:
  std::shared_ptr<Machine> machine_;
  const void* address_;
  int reference_;
};

// Pushes the error on top of the stack as text, with the calls that `thread` is in from `level` up.
void PushTraceback(lua_State* L, lua_State* thread, int level);

}  // namespace moonleaf::lua
