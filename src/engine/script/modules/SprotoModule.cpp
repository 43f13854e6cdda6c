// The module "sproto.core". Scripts hold schemas and types as light userdata, which is looked up
// here before use, so a stale or forged handle is an error and no more.
#include <algorithm>
#include <array>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/EngineLog.h"
#include "engine/script/LuaApi.h"
#include "engine/script/modules/Modules.h"
#include "engine/script/modules/SprotoCodec.h"
#include "engine/script/modules/SprotoSchema.h"
#include "engine/script/modules/SprotoWire.h"

namespace moonleaf::lua {
namespace {

using sproto::Protocol;
using sproto::Schema;
using sproto::Type;

constexpr int kSlotCount = 16;

template <class T>
using Handles = std::unordered_map<const void*, std::shared_ptr<const T>>;

struct Registry {
  std::mutex mutex;
  Handles<Schema> schemas;
  Handles<Type> types;  // each shares the ownership of its schema
  std::array<const Schema*, kSlotCount> slots{};
};

// Never destroyed: scripts free their schemas as their state closes, which may be during exit.
Registry& TheRegistry() {
  static Registry& registry = *new Registry;
  return registry;
}

template <class T>
std::shared_ptr<const T> CheckHandle(lua_State* L, const Handles<T>& handles, const char* what) {
  const std::scoped_lock lock(TheRegistry().mutex);
  const auto found = handles.find(lua_touserdata(L, 1));
  luaL_argexpected(L, found != handles.end(), 1, what);
  return found->second;
}

auto CheckSchema(lua_State* L) { return CheckHandle(L, TheRegistry().schemas, "live schema"); }
auto CheckType(lua_State* L) { return CheckHandle(L, TheRegistry().types, "live type"); }

// The type of an answer without content.
bool IsEmptyType(lua_State* L) { return lua_islightuserdata(L, 1) && !lua_touserdata(L, 1); }

int ReturnHandle(lua_State* L, const void* handle) {
  lua_pushlightuserdata(L, const_cast<void*>(handle));
  return 1;
}

const Schema*& CheckSlot(lua_State* L, int index) {
  const lua_Integer slot = luaL_optinteger(L, index, 0);
  luaL_argcheck(L, slot >= 0 && slot < kSlotCount, index, "no such slot");
  return TheRegistry().slots[slot];
}

int NewProto(lua_State* L) {
  const std::string_view binary = CheckBytes(L, 1);
  std::shared_ptr<const Schema> schema;
  try {
    schema = std::make_shared<Schema>(binary);
  } catch (const std::runtime_error&) {
    return 0;
  }
  Registry& registry = TheRegistry();
  const std::scoped_lock lock(registry.mutex);
  registry.schemas[schema.get()] = schema;
  for (const Type& type : schema->types) registry.types[&type] = {schema, &type};
  return ReturnHandle(L, schema.get());
}

int DeleteProto(lua_State* L) {
  const auto schema = CheckSchema(L);
  Registry& registry = TheRegistry();
  const std::scoped_lock lock(registry.mutex);
  registry.schemas.erase(schema.get());
  for (const Type& type : schema->types) registry.types.erase(&type);
  std::ranges::replace(registry.slots, schema.get(), nullptr);
  return 0;
}

int DumpProto(lua_State* L) {
  EngineLog::Info(CheckSchema(L)->ToText());
  return 0;
}

int SaveProto(lua_State* L) {
  const auto schema = CheckSchema(L);
  const std::scoped_lock lock(TheRegistry().mutex);
  CheckSlot(L, 2) = schema.get();
  return 0;
}

int LoadProto(lua_State* L) {
  const std::scoped_lock lock(TheRegistry().mutex);
  const Schema* schema = CheckSlot(L, 1);
  luaL_argcheck(L, schema, 1, "the slot is empty");
  return ReturnHandle(L, schema);
}

int QueryType(lua_State* L) {
  const auto schema = CheckSchema(L);
  const auto found = std::ranges::find(schema->types, CheckBytes(L, 2), &Type::name);
  return found == schema->types.end() ? 0 : ReturnHandle(L, &*found);
}

int QueryProtocol(lua_State* L) {
  const auto schema = CheckSchema(L);
  const auto& protocols = schema->protocols;
  const bool byTag = lua_type(L, 2) == LUA_TNUMBER;
  const auto found = byTag ? std::ranges::find(protocols, luaL_checkinteger(L, 2), &Protocol::tag)
                           : std::ranges::find(protocols, CheckBytes(L, 2), &Protocol::name);
  if (found == protocols.end()) return 0;
  const auto pushType = [L](const Type* type, bool present) {
    present ? lua_pushlightuserdata(L, const_cast<Type*>(type)) : lua_pushnil(L);
  };
  byTag ? PushBytes(L, found->name) : lua_pushinteger(L, found->tag);
  pushType(found->request, found->request);
  pushType(found->response, found->response || found->confirms);
  return 3;
}

int Encode(lua_State* L) {
  if (IsEmptyType(L) && lua_isnoneornil(L, 2)) return ReturnBytes(L, "");
  const auto type = CheckType(L);
  luaL_checktype(L, 2, LUA_TTABLE);
  lua_settop(L, 2);
  return ReturnBytes(L, sproto::Encode(L, *type));
}

int Decode(lua_State* L) {
  if (IsEmptyType(L)) return 0;
  const auto type = CheckType(L);
  const std::string_view bytes = CheckBuffer(L, 2);
  const int into = lua_isuserdata(L, 2) ? 4 : 3;
  lua_istable(L, into) ? lua_settop(L, into) : lua_newtable(L);
  lua_pushinteger(L, static_cast<lua_Integer>(sproto::Decode(L, *type, bytes)));
  return 2;
}

int Default(lua_State* L) {
  sproto::PushDefaults(L, *CheckType(L));
  return 1;
}

int Pack(lua_State* L) { return ReturnBytes(L, sproto::Pack(CheckBuffer(L, 1))); }
int Unpack(lua_State* L) { return ReturnBytes(L, sproto::Unpack(CheckBuffer(L, 1))); }

constexpr luaL_Reg kFunctions[] = {
    {"newproto", Native<NewProto>},
    {"deleteproto", Native<DeleteProto>},
    {"dumpproto", Native<DumpProto>},
    {"saveproto", Native<SaveProto>},
    {"loadproto", Native<LoadProto>},
    {"querytype", Native<QueryType>},
    {"protocol", Native<QueryProtocol>},
    {"encode", Native<Encode>},
    {"decode", Native<Decode>},
    {"default", Native<Default>},
    {"pack", Native<Pack>},
    {"unpack", Native<Unpack>},
    {},
};

}  // namespace

int OpenSprotoCore(lua_State* L) {
  luaL_newlib(L, kFunctions);
  return 1;
}

}  // namespace moonleaf::lua
