// Lua's own interface, for the files of this folder only. Lua is built as C++, so its errors are
// exceptions that run destructors; they do not derive from std::exception.
#pragma once

#include <exception>
#include <lua.hpp>
#include <string_view>
#include <utility>

namespace moonleaf::lua {

// The state, or coroutine, whose script has called the C++ that runs now, while it runs.
class Calling {
 public:
  explicit Calling(lua_State* L) : outer_(std::exchange(current_, L)) {}
  Calling(const Calling&) = delete;
  ~Calling() { current_ = outer_; }

  static lua_State* Current() { return current_; }

 private:
  static inline thread_local lua_State* current_ = nullptr;
  lua_State* outer_;
};

// Wraps every function that scripts can call: here C++ exceptions become Lua errors.
template <lua_CFunction function>
int Native(lua_State* L) {
  const Calling calling(L);
  try {
    return function(L);
  } catch (const std::exception& error) {
    return luaL_error(L, "%s", error.what());
  }
}

inline void PushBytes(lua_State* L, std::string_view bytes) {
  lua_pushlstring(L, bytes.data(), bytes.size());
}

// For the last line of a function that gives a script one string.
inline int ReturnBytes(lua_State* L, std::string_view bytes) {
  PushBytes(L, bytes);
  return 1;
}

// The view lasts as long as the string stays on the stack.
inline std::string_view CheckBytes(lua_State* L, int index) {
  size_t size = 0;
  const char* bytes = luaL_checklstring(L, index, &size);
  return {bytes, size};
}

// A string, or a block of userdata followed by a length. A bare address is refused, since nothing
// says how much lies behind it.
inline std::string_view CheckBuffer(lua_State* L, int index) {
  if (lua_type(L, index) == LUA_TSTRING) return CheckBytes(L, index);
  luaL_argexpected(L, lua_type(L, index) == LUA_TUSERDATA, index, "string");
  const auto size = static_cast<size_t>(luaL_checkinteger(L, index + 1));
  luaL_argcheck(L, size <= lua_rawlen(L, index), index + 1, "length out of range");
  return {static_cast<const char*>(lua_touserdata(L, index)), size};
}

}  // namespace moonleaf::lua
