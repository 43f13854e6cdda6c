// Shows the class descriptions to scripts. Members are looked up when they are used, so a new state
// pays only for one small table per class.
#pragma once

struct lua_State;

namespace moonleaf::lua {

void OpenClasses(lua_State* L);

}  // namespace moonleaf::lua
