#include "engine/script/Classes.h"

#include <fmt/format.h>

#include "engine/core/ClassInfo.h"
#include "engine/script/Stack.h"

namespace moonleaf::lua {
namespace {

constexpr std::string_view kConstructor = "new";

// The upvalue is a bare address and nothing checks its type, so T must be what was pushed under
// that number, and it must outlive the closure.
template <class T>
const T& Upvalue(lua_State* L, int number) {
  return *static_cast<const T*>(lua_touserdata(L, lua_upvalueindex(number)));
}

void PushPointer(lua_State* L, const void* pointer) {
  lua_pushlightuserdata(L, const_cast<void*>(pointer));
}

std::string_view NameOf(const ClassInfo& type) {
  return type.Name().empty() ? "an undescribed class" : std::string_view(type.Name());
}

[[noreturn]] void RejectMember(const ClassInfo& type, std::string_view kind,
                               std::string_view name) {
  throw ValueError(fmt::format("{} has no {} '{}'", NameOf(type), kind, name));
}

Described* LivingObjectAt(lua_State* L, int index) {
  const Value* object = ObjectAt(L, index);
  return object ? object->AsDescribed() : nullptr;
}

Described& CheckSelf(lua_State* L, std::string_view member) {
  if (Described* self = LivingObjectAt(L, 1)) return *self;
  throw ValueError(ObjectAt(L, 1) ? fmt::format("'{}' of an object that was destroyed", member)
                                  : fmt::format("'{}' is a method: call it with a colon", member));
}

// Goes by the name and the object's own class, so no object meets another class's method.
int CallMethod(lua_State* L) {
  const std::string_view name = Upvalue<MethodInfo>(L, 1).name;
  Described& self = CheckSelf(L, name);
  return PushAll(L, self.Class().Call(name, &self, ReadFrom(L, 2)));
}

void PushMethod(lua_State* L, const MethodInfo& method) {
  // Each method has one closure, kept in the registry under the address of its description, so
  // reading it again yields the same function. A miss leaves a nil on the stack.
  if (lua_rawgetp(L, LUA_REGISTRYINDEX, &method) != LUA_TNIL) return;
  PushPointer(L, &method);
  lua_pushcclosure(L, Native<CallMethod>, 1);
  // Overwrites that nil with the closure. The store below then pops one of the two, and the other
  // remains as the result.
  lua_copy(L, -1, -2);
  lua_rawsetp(L, LUA_REGISTRYINDEX, &method);
}

int GetMember(lua_State* L) {
  const std::string_view name = CheckBytes(L, 2);
  Described& self = CheckSelf(L, name);
  const ClassInfo& type = self.Class();
  // A field hides a method of the same name.
  if (const FieldInfo* field = type.FindField(name)) {
    Push(L, field->Get(&self));
  } else if (const MethodInfo* method = type.FindMethod(name)) {
    PushMethod(L, *method);
  } else {
    RejectMember(type, "member", name);
  }
  return 1;
}

int SetField(lua_State* L) {
  const std::string_view name = CheckBytes(L, 2);
  Described& self = CheckSelf(L, name);
  const FieldInfo* field = self.Class().FindField(name);
  if (!field) RejectMember(self.Class(), "field", name);
  field->Set(&self, Read(L, 3));
  return 0;
}

// An object has two stand-ins if it came both by handle and by shared pointer.
int AreSame(lua_State* L) {
  lua_pushboolean(L, LivingObjectAt(L, 1) && LivingObjectAt(L, 1) == LivingObjectAt(L, 2));
  return 1;
}

int ToText(lua_State* L) { return ReturnBytes(L, Read(L, 1).ToString()); }

int IsAlive(lua_State* L) {
  // Without an argument this puts a nil at index 1, and the answer is false.
  lua_settop(L, 1);
  lua_pushboolean(L, LivingObjectAt(L, 1) != nullptr);
  return 1;
}

// The functions of a class's table have the class as their first upvalue.
int CallStatic(lua_State* L) {
  const std::string_view name = Upvalue<MethodInfo>(L, 2).name;
  return PushAll(L, Upvalue<ClassInfo>(L, 1).Call(name, nullptr, ReadFrom(L, 1)));
}

int Construct(lua_State* L) {
  // Lua passes the called table itself as the first argument, so the constructor's arguments start
  // at 2.
  return PushAll(L, Upvalue<ClassInfo>(L, 1).Call(kConstructor, nullptr, ReadFrom(L, 2)));
}

int GetStatic(lua_State* L) {
  const ClassInfo& type = Upvalue<ClassInfo>(L, 1);
  const std::string_view name = CheckBytes(L, 2);
  if (const FieldInfo* field = type.FindField(name); field && field->isStatic) {
    Push(L, field->Get(nullptr));
    return 1;
  }
  const MethodInfo* method = type.FindMethod(name);
  if (!method) RejectMember(type, "static member", name);
  PushPointer(L, &type);
  PushPointer(L, method);
  lua_pushcclosure(L, Native<CallStatic>, 2);
  // From now on the class's table has the function itself.
  lua_pushvalue(L, 2);
  // The stack now ends in function, name, function. The raw store takes the last two and does not
  // run __newindex, which would refuse the name; the first function is the result.
  lua_pushvalue(L, -2);
  lua_rawset(L, 1);
  return 1;
}

int SetStatic(lua_State* L) {
  const ClassInfo& type = Upvalue<ClassInfo>(L, 1);
  const std::string_view name = CheckBytes(L, 2);
  const FieldInfo* field = type.FindField(name);
  if (!field || !field->isStatic) RejectMember(type, "static field", name);
  field->Set(nullptr, Read(L, 3));
  return 0;
}

// The entry without a function is stored as false under __metatable. Scripts then get false from
// getmetatable and cannot replace the metatable.
constexpr luaL_Reg kObjectBehaviour[] = {
    {"__index", Native<GetMember>}, {"__newindex", Native<SetField>}, {"__eq", Native<AreSame>},
    {"__tostring", Native<ToText>}, {"__metatable", nullptr},         {},
};

constexpr luaL_Reg kClassBehaviour[] = {
    {"__index", Native<GetStatic>},
    {"__newindex", Native<SetStatic>},
    {"__call", Native<Construct>},
    {"__metatable", nullptr},
    {},
};

// Replaces the table on top of the stack by the one in it under the name, made if need be.
void Descend(lua_State* L, std::string_view name) {
  PushBytes(L, name);
  // Anything but a table under the name is replaced by a new one. The last push makes the stack
  // parent, table, name, table, so the parent is at -4.
  if (lua_rawget(L, -2) != LUA_TTABLE) {
    lua_pop(L, 1);
    lua_newtable(L);
    PushBytes(L, name);
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);
  }
  lua_remove(L, -2);
}

// For "a.b.C" this goes from the globals to a, then b, then C, and makes the tables that are
// lacking. A name without a dot goes straight into the globals.
void PushTableNamed(lua_State* L, std::string_view dottedName) {
  const size_t dot = dottedName.rfind('.');
  if (dot == std::string_view::npos) {
    lua_pushglobaltable(L);
  } else {
    PushTableNamed(L, dottedName.substr(0, dot));
  }
  Descend(L, dottedName.substr(dot + 1));
}

void Expose(lua_State* L, const ClassInfo& type) {
  PushTableNamed(L, type.Name());
  for (const Constant& constant : type.Constants()) {
    PushBytes(L, constant.name);
    lua_pushinteger(L, constant.value);
    lua_rawset(L, -3);
  }
  // A class with constants stays a plain table: it cannot be called, and an unknown name in it
  // reads as nil.
  if (type.Constants().empty()) {
    luaL_newlibtable(L, kClassBehaviour);
    PushPointer(L, &type);
    luaL_setfuncs(L, kClassBehaviour, 1);
    lua_setmetatable(L, -2);
  }
  lua_pop(L, 1);
}

}  // namespace

void OpenClasses(lua_State* L) {
  // The metatable must have been registered under this name beforehand, since it is only looked up
  // here.
  luaL_getmetatable(L, kObjectMetatable);
  luaL_setfuncs(L, kObjectBehaviour, 0);
  lua_pop(L, 1);
  lua_register(L, "IsAlive", Native<IsAlive>);
  for (const ClassInfo* type : ClassInfo::All()) Expose(L, *type);
}

}  // namespace moonleaf::lua
