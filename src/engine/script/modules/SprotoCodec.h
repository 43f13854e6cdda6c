// Lua tables to the wire format and back, by a type of a schema. Both throw on what does not fit.
#pragma once

#include <string>
#include <string_view>

struct lua_State;

namespace moonleaf::sproto {

struct Type;

// Both work on the table on top of the stack, and leave it there.
std::string Encode(lua_State* L, const Type& type);
size_t Decode(lua_State* L, const Type& type, std::string_view bytes);  // gives the bytes used

// Pushes a table with a blank value for each field.
void PushDefaults(lua_State* L, const Type& type);

}  // namespace moonleaf::sproto
