// Values to and from Lua's stack. Lists and maps go in as new tables; everything else that is
// shared is the same thing on both sides.
#pragma once

#include "engine/core/Value.h"
#include "engine/script/LuaApi.h"

namespace moonleaf::lua {

// Sets up what the functions below need in a new state.
void OpenStack(lua_State* L);

void Push(lua_State* L, const Value& value);
int PushAll(lua_State* L, const ValueList& values);  // gives their number

Value Read(lua_State* L, int index);
ValueList ReadFrom(lua_State* L, int first);  // up to the top

int ParameterCount(const Value& function);

// An object of ours is a userdata that holds its Value, with the metatable of this name.
constexpr const char* kObjectMetatable = "object";
// Null if there is something else at the index.
const Value* ObjectAt(lua_State* L, int index);

}  // namespace moonleaf::lua
