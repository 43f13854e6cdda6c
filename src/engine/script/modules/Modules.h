// The native modules that scripts can require. Each opener pushes its module's table.
#pragma once

struct lua_State;

extern "C" int luaopen_lpeg(lua_State* L);

namespace moonleaf::lua {

int OpenCrypt(lua_State* L);
int OpenRapidJson(lua_State* L);
int OpenSprotoCore(lua_State* L);

}  // namespace moonleaf::lua
