#include "engine/script/modules/SprotoCodec.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <stdexcept>

#include "engine/core/LittleEndian.h"
#include "engine/script/LuaApi.h"
#include "engine/script/modules/SprotoSchema.h"
#include "engine/script/modules/SprotoWire.h"

namespace moonleaf::sproto {
namespace {

using Kind = Field::Kind;

constexpr int kMaxDepth = 64;
constexpr int kStackPerLevel = 12;

void EnterLevel(lua_State* L, int depth) {
  if (depth >= kMaxDepth) throw std::runtime_error("the message is nested too deeply");
  luaL_checkstack(L, kStackPerLevel, nullptr);
}

double Scale(const Field& field) { return std::pow(10.0, field.decimals); }

bool IsNumeric(const Field& field) {
  return field.kind == Kind::Integer || field.kind == Kind::Double;
}

// Visits the table on top of the stack in the order of `pairs`, with key and value pushed.
template <class Visit>
void ForEachPair(lua_State* L, Visit visit) {
  lua_getglobal(L, "pairs");
  lua_pushvalue(L, -2);
  lua_call(L, 1, 3);
  const int key = lua_gettop(L);
  while (true) {
    for (int slot = key - 2; slot <= key; ++slot) lua_pushvalue(L, slot);
    lua_call(L, 2, 2);
    if (lua_isnil(L, -2)) break;
    lua_copy(L, -2, key);
    visit();
    lua_settop(L, key);
  }
  lua_settop(L, key - 3);
}

// Each method reads the value on top of the stack.
class Encoder {
 public:
  Encoder(lua_State* state, int depth) : L(state), depth_(depth) { EnterLevel(L, depth); }

  std::string Struct(const Type& type) {
    StructWriter writer;
    for (const Field& field : type.fields) {
      if (lua_getfield(L, -1, field.name.c_str()) != LUA_TNIL) AddField(writer, field);
      lua_pop(L, 1);
    }
    return writer.Finish();
  }

 private:
  void AddField(StructWriter& writer, const Field& field) {
    if (field.isArray) {
      writer.AddBytes(field.tag, Array(field));
    } else if (field.kind == Kind::Double) {
      writer.AddBytes(field.tag, LittleEndian(Bits(field), sizeof(double)));
    } else if (field.kind == Kind::Integer || field.kind == Kind::Boolean) {
      writer.AddInteger(field.tag, Bits(field));
    } else {
      writer.AddBytes(field.tag, Block(field));
    }
  }

  std::string Array(const Field& field) {
    Expect(lua_istable(L, -1), field, "a table");
    if (IsNumeric(field)) return Numbers(field);
    std::string bytes;
    ForEachItem(field, [&] {
      if (field.kind == Kind::Boolean) {
        bytes += static_cast<char>(Bits(field));
      } else {
        AppendBlock(bytes, Block(field));
      }
    });
    return bytes;
  }

  std::string Numbers(const Field& field) {
    std::vector<int64_t> items;
    ForEachItem(field, [&] { items.push_back(Bits(field)); });
    if (items.empty()) return "";
    size_t width = field.kind == Kind::Double ? sizeof(double) : 0;
    for (const int64_t item : items) width = std::max(width, WidthOf(item));
    std::string bytes = LittleEndian(width, 1);
    for (const int64_t item : items) bytes += LittleEndian(item, width);
    return bytes;
  }

  template <class Visit>
  void ForEachItem(const Field& field, Visit visit) {
    if (field.key) {
      return ForEachPair(L, [&] {
        if (field.mapValue) PushMapItem(field);
        visit();
      });
    }
    for (lua_Integer i = 1; lua_geti(L, -1, i) != LUA_TNIL; ++i) {
      visit();
      lua_pop(L, 1);
    }
    lua_pop(L, 1);
  }

  void PushMapItem(const Field& field) {
    lua_createtable(L, 0, 2);
    lua_pushvalue(L, -3);
    lua_setfield(L, -2, field.key->name.c_str());
    lua_pushvalue(L, -2);
    lua_setfield(L, -2, field.mapValue->name.c_str());
  }

  // A boolean or a number, as the 64 bits that stand for it.
  int64_t Bits(const Field& field) {
    if (field.kind == Kind::Boolean) {
      Expect(lua_isboolean(L, -1), field, "a boolean");
      return lua_toboolean(L, -1);
    }
    Expect(lua_isnumber(L, -1), field, "a number");
    if (field.kind == Kind::Double) return std::bit_cast<int64_t>(lua_tonumber(L, -1));
    int isInteger = 0;
    lua_Integer integer = lua_tointegerx(L, -1, &isInteger);
    if (field.decimals > 0) {
      const double scaled = std::round(lua_tonumber(L, -1) * Scale(field));
      isInteger = lua_numbertointeger(scaled, &integer);
    }
    Expect(isInteger, field, "an integer of 64 bits");
    return integer;
  }

  std::string Block(const Field& field) {
    if (field.kind == Kind::String) {
      Expect(lua_type(L, -1) == LUA_TSTRING, field, "a string");
      return std::string(lua::CheckBytes(L, -1));
    }
    Expect(lua_istable(L, -1), field, "a table");
    return Encoder(L, depth_ + 1).Struct(*field.type);
  }

  void Expect(bool holds, const Field& field, std::string_view expected) {
    if (holds) return;
    throw std::runtime_error(
        fmt::format("field {} needs {}, not this {}", field.name, expected, luaL_typename(L, -1)));
  }

  lua_State* L;
  int depth_;
};

class Decoder {
 public:
  Decoder(lua_State* state, int depth) : L(state), depth_(depth) { EnterLevel(L, depth); }

  size_t Fill(const Type& type, std::string_view bytes) {
    StructReader reader(bytes);
    while (const auto wire = reader.Next()) {
      const Field* field = type.Find(wire->tag);
      if (!field) continue;
      PushField(*field, *wire);
      lua_setfield(L, -2, field->name.c_str());
    }
    return reader.BytesUsed();
  }

 private:
  void PushField(const Field& field, const WireField& wire) {
    if (field.isArray) return PushArray(field, Cursor(wire.Bytes()));
    if (field.kind == Kind::Double) CheckWidth(field, wire.Bytes().size());
    if (IsNumeric(field) || field.kind == Kind::Boolean) return PushBits(field, wire.Integer());
    PushBlock(field, wire.Bytes());
  }

  void PushArray(const Field& field, Cursor items) {
    lua_newtable(L);
    const size_t width = IsNumeric(field) && items.Remaining() > 0 ? items.TakeUnsigned(1) : 0;
    for (lua_Integer i = 1; items.Remaining() > 0; ++i) {
      PushItem(field, items, width);
      field.key ? StoreByKey(field) : lua_rawseti(L, -2, i);
    }
  }

  void PushItem(const Field& field, Cursor& items, size_t width) {
    if (field.kind == Kind::Boolean) return PushBits(field, items.Take(1)[0]);
    if (!IsNumeric(field)) return PushBlock(field, items.TakeBlock());
    if (field.kind == Kind::Double) CheckWidth(field, width);
    PushBits(field, items.TakeInteger(width));
  }

  // Moves the item on top of the stack into the table below it.
  void StoreByKey(const Field& field) {
    const int item = lua_gettop(L);
    PushRequired(item, *field.key);
    field.mapValue ? PushRequired(item, *field.mapValue) : lua_pushvalue(L, item);
    lua_rawset(L, item - 1);
    lua_pop(L, 1);
  }

  void PushRequired(int item, const Field& field) {
    if (lua_getfield(L, item, field.name.c_str()) != LUA_TNIL) return;
    throw std::runtime_error(fmt::format("an item of a table lacks its field {}", field.name));
  }

  void PushBits(const Field& field, int64_t bits) {
    if (field.kind == Kind::Boolean) return lua_pushboolean(L, bits != 0);
    if (field.kind == Kind::Double) return lua_pushnumber(L, std::bit_cast<double>(bits));
    if (field.decimals > 0) return lua_pushnumber(L, static_cast<double>(bits) / Scale(field));
    lua_pushinteger(L, bits);
  }

  void PushBlock(const Field& field, std::string_view bytes) {
    if (field.kind == Kind::String) return lua::PushBytes(L, bytes);
    lua_newtable(L);
    Decoder(L, depth_ + 1).Fill(*field.type, bytes);
  }

  static void CheckWidth(const Field& field, size_t width) {
    if (width == sizeof(double)) return;
    throw std::runtime_error(fmt::format("field {} must have 8 bytes", field.name));
  }

  lua_State* L;
  int depth_;
};

// A struct is represented by its name.
void PushBlankItem(lua_State* L, const Field& field) {
  if (field.kind == Kind::Boolean) return lua_pushboolean(L, false);
  if (field.kind == Kind::Double || field.decimals > 0) return lua_pushnumber(L, 0);
  if (field.kind == Kind::Integer) return lua_pushinteger(L, 0);
  lua::PushBytes(L, field.type ? field.type->name : "");
}

}  // namespace

std::string Encode(lua_State* L, const Type& type) { return Encoder(L, 0).Struct(type); }

size_t Decode(lua_State* L, const Type& type, std::string_view bytes) {
  return Decoder(L, 0).Fill(type, bytes);
}

void PushDefaults(lua_State* L, const Type& type) {
  lua_newtable(L);
  for (const Field& field : type.fields) {
    const char* wrapper = field.isArray ? "__array" : field.type ? "__type" : nullptr;
    if (wrapper) lua_newtable(L);
    PushBlankItem(L, field);
    if (wrapper) lua_setfield(L, -2, wrapper);
    lua_setfield(L, -2, field.name.c_str());
  }
}

}  // namespace moonleaf::sproto
