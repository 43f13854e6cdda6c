#include "engine/script/Stack.h"

#include <algorithm>
#include <bit>
#include <new>

#include "engine/script/Machine.h"

namespace moonleaf::lua {
namespace {

// A weak table from what identifies an object or a function to what stands for it in Lua.
constexpr const char* kStandIns = "stand-ins";
constexpr int kStackPerValue = 6;
constexpr int kMaxDepth = 100;

// Lua's own order differs from run to run.
bool ByKey(const ValueEntry& left, const ValueEntry& right) {
  // Numbers rise by value, whether integer or float, and keys of different kinds follow the order
  // of the Value's variant.
  const Value& a = left.key;
  const Value& b = right.key;
  if (a.IsNumber() && b.IsNumber()) return a.AsNumber() < b.AsNumber();
  if (a.IsString() && b.IsString()) return a.AsString() < b.AsString();
  return a.Held().index() < b.Held().index();
}

class LuaTable : public Handle, public Value::Table {
 public:
  using Handle::Handle;

  Value Get(const Value& key) const override {
    Value value;
    Use([&](lua_State* L) {
      lua::Push(L, key);
      lua_gettable(L, 1);
      value = Read(L, -1);
    });
    return value;
  }

  void Set(const Value& key, const Value& value) override {
    Use([&](lua_State* L) {
      lua::Push(L, key);
      lua::Push(L, value);
      lua_settable(L, 1);
    });
  }

  ValueList Items() const override {
    ValueList items;
    Use([&](lua_State* L) {
      // Length and items honour metamethods here, while Entries walks the raw table.
      for (lua_Integer i = 1, length = luaL_len(L, 1); i <= length; ++i, lua_pop(L, 1)) {
        lua_geti(L, 1, i);
        items.push_back(Read(L, -1));
      }
    });
    return items;
  }

  ValueMap Entries() const override {
    ValueMap entries;
    Use([&](lua_State* L) {
      // lua_next needs the key unchanged. Read converts nothing in place, so a number key stays a
      // number.
      for (lua_pushnil(L); lua_next(L, 1); lua_pop(L, 1)) {
        entries.push_back({Read(L, -2), Read(L, -1)});
      }
    });
    std::ranges::sort(entries, ByKey);
    return entries;
  }
};

class LuaFunction : public Handle, public Value::Function {
 public:
  using Handle::Handle;

  ValueList Call(const ValueList& args) const override {
    ValueList results;
    Use([&](lua_State* L) {
      // The call removes the function and its arguments, so the results start at index 1.
      lua_call(L, PushAll(L, args), LUA_MULTRET);
      results = ReadFrom(L, 1);
    });
    return results;
  }

  int ParameterCount() const {
    lua_Debug about{};
    Use([&](lua_State* L) { lua_getinfo(L, ">u", &about); });
    return about.nparams;
  }
};

// A coroutine or another library's userdata: C++ can only keep it and hand it back.
class LuaOpaque : public Handle, public Described {
 public:
  using Handle::Handle;
};

void PushBox(lua_State* L, const Value& value) {
  // The metatable comes after the Value is built, so the finaliser never meets raw memory.
  new (lua_newuserdatauv(L, sizeof(Value), 0)) Value(value);
  luaL_setmetatable(L, kObjectMetatable);
}

// Another finaliser may still see the box, so it is emptied and not destroyed.
int EmptyBox(lua_State* L) {
  *static_cast<Value*>(luaL_checkudata(L, 1, kObjectMetatable)) = Value();
  return 0;
}

int CallBoxed(lua_State* L) {
  return PushAll(L, ObjectAt(L, lua_upvalueindex(1))->Call(ReadFrom(L, 1)));
}

// Replaces the key on top of the stack by the stand-in that it identifies.
void PushStandIn(lua_State* L, const Value& value) {
  const int key = lua_gettop(L);
  lua_getfield(L, LUA_REGISTRYINDEX, kStandIns);
  lua_pushvalue(L, key);
  if (lua_rawget(L, key + 1) == LUA_TNIL) {
    PushBox(L, value);
    // The box becomes the closure's upvalue, where CallBoxed and ReadFunction look for it.
    if (value.IsFunction()) lua_pushcclosure(L, Native<CallBoxed>, 1);
    lua_pushvalue(L, key);
    lua_pushvalue(L, -2);
    lua_rawset(L, key + 1);
  }
  lua_replace(L, key);
  lua_settop(L, key);
}

struct Pusher {
  static void Push(lua_State* L, const Value& value, int depth) {
    // This also ends the copying of another state's table that contains itself.
    if (depth > kMaxDepth) throw ValueError("the tables are nested too deeply");
    luaL_checkstack(L, kStackPerValue, nullptr);
    std::visit(Pusher{L, value, depth}, value.Held());
  }

  void operator()(std::monostate) const { lua_pushnil(L); }
  void operator()(bool flag) const { lua_pushboolean(L, flag); }
  void operator()(std::int64_t number) const { lua_pushinteger(L, number); }
  void operator()(double number) const { lua_pushnumber(L, number); }
  void operator()(const std::string& text) const { PushBytes(L, text); }

  void operator()(Ref<Object> object) const {
    if (!object) return lua_pushnil(L);
    // Objects are keyed by integer and everything else by light userdata, so an id cannot clash
    // with an address.
    lua_pushinteger(L, std::bit_cast<lua_Integer>(object.Id()));
    PushStandIn(L, value);
  }

  // A function, or an object that is shared.
  template <class T>
  void operator()(const std::shared_ptr<T>& shared) const {
    if (PushIfNative(*shared)) return;
    lua_pushlightuserdata(L, shared.get());
    PushStandIn(L, value);
  }

  void operator()(const std::shared_ptr<const ValueList>& list) const {
    lua_createtable(L, static_cast<int>(list->size()), 0);
    // Lua counts from 1. A nil item leaves a hole, and the items after it keep their places.
    lua_Integer index = 0;
    for (const Value& item : *list) {
      Push(L, item, depth + 1);
      lua_rawseti(L, -2, ++index);
    }
  }

  void operator()(const std::shared_ptr<const ValueMap>& map) const { PushEntries(*map); }

  // A table of another state is copied.
  void operator()(const std::shared_ptr<Value::Table>& table) const {
    if (!PushIfNative(*table)) PushEntries(table->Entries());
  }

  void PushEntries(const ValueMap& entries) const {
    lua_createtable(L, 0, static_cast<int>(entries.size()));
    for (const ValueEntry& entry : entries) {
      Push(L, entry.key, depth + 1);
      Push(L, entry.value, depth + 1);
      lua_rawset(L, -3);
    }
  }

  bool PushIfNative(const auto& held) const {
    const auto* handle = dynamic_cast<const Handle*>(&held);
    if (!handle || !handle->BelongsTo(L)) return false;
    handle->Push(L);
    return true;
  }

  lua_State* L;
  const Value& value;
  int depth;
};

Value ReadFunction(lua_State* L, int index) {
  // A closure of ours is unwrapped to the Value inside, so a C++ function that passes through
  // scripts gains no layers.
  if (lua_tocfunction(L, index) != Native<CallBoxed>) {
    return std::shared_ptr<Value::Function>(Handle::Of<LuaFunction>(L, index));
  }
  lua_getupvalue(L, index, 1);
  Value ours = *ObjectAt(L, -1);
  lua_pop(L, 1);
  return ours;
}

}  // namespace

void OpenStack(lua_State* L) {
  luaL_getsubtable(L, LUA_REGISTRYINDEX, kStandIns);
  lua_newtable(L);
  lua_pushliteral(L, "v");
  lua_setfield(L, -2, "__mode");
  lua_setmetatable(L, -2);

  luaL_newmetatable(L, kObjectMetatable);
  // Has to be in the metatable before a userdata receives it, or Lua would not finalise that
  // userdata.
  lua_pushcfunction(L, EmptyBox);
  lua_setfield(L, -2, "__gc");
  lua_pop(L, 2);
}

void Push(lua_State* L, const Value& value) { Pusher::Push(L, value, 0); }

int ParameterCount(const Value& function) {
  if (!function.IsFunction()) function.Reject("a function");
  const auto& held = std::get<std::shared_ptr<Value::Function>>(function.Held());
  const auto* scripted = dynamic_cast<const LuaFunction*>(held.get());
  return scripted ? scripted->ParameterCount() : 0;
}

int PushAll(lua_State* L, const ValueList& values) {
  for (const Value& value : values) Push(L, value);
  return static_cast<int>(values.size());
}

Value Read(lua_State* L, int index) {
  luaL_checkstack(L, kStackPerValue, nullptr);
  switch (lua_type(L, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
      return {};
    case LUA_TBOOLEAN:
      return lua_toboolean(L, index) != 0;
    case LUA_TNUMBER:
      // Lua's two kinds of number stay apart: 3 becomes an int64 and 3.0 a double.
      if (lua_isinteger(L, index)) return static_cast<std::int64_t>(lua_tointeger(L, index));
      return lua_tonumber(L, index);
    case LUA_TSTRING:
      return CheckBytes(L, index);
    case LUA_TTABLE:
      return std::shared_ptr<Value::Table>(Handle::Of<LuaTable>(L, index));
    case LUA_TFUNCTION:
      return ReadFunction(L, index);
    default:
      if (const Value* object = ObjectAt(L, index)) return *object;
      return std::shared_ptr<Described>(Handle::Of<LuaOpaque>(L, index));
  }
}

ValueList ReadFrom(lua_State* L, int first) {
  ValueList values;
  for (int index = first; index <= lua_gettop(L); ++index) values.push_back(Read(L, index));
  return values;
}

const Value* ObjectAt(lua_State* L, int index) {
  return static_cast<const Value*>(luaL_testudata(L, index, kObjectMetatable));
}

}  // namespace moonleaf::lua
