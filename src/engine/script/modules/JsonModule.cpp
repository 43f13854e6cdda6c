// The module "rapidjson". Lua has one kind of table, so a mark in the metatable tells a JSON array
// from an object.
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/Files.h"
#include "engine/script/LuaApi.h"
#include "engine/script/modules/Modules.h"

namespace moonleaf::lua {
namespace {

constexpr int kDefaultMaxDepth = 128;
constexpr int kDepthLimit = 1000;  // protects the machine's stack, whatever the options say
constexpr int kStackPerLevel = 6;
constexpr const char* kMarkField = "__jsontype";

// `kind` is the text stored in the mark field; `sharedMetatable` is the registry name of the
// metatable that tables of this kind share.
struct Mark {
  const char* kind;
  const char* sharedMetatable;
};

constexpr Mark kObject{"object", "json.object"};
constexpr Mark kArray{"array", "json.array"};

// Storing nil in a table removes the entry, so null is a light userdata with a null address, which
// keeps its place.
void PushNull(lua_State* L) { lua_pushlightuserdata(L, nullptr); }

bool IsSharedMetatable(lua_State* L, const Mark& mark) {
  // Expects the metatable in question on top, and leaves the stack as it was.
  luaL_getmetatable(L, mark.sharedMetatable);
  const bool same = lua_rawequal(L, -1, -2);
  lua_pop(L, 1);
  return same;
}

template <const Mark& mark>
int MarkTable(lua_State* L) {
  lua_settop(L, 1);
  if (lua_isnil(L, 1)) {
    lua_newtable(L);
    lua_replace(L, 1);
  }
  luaL_checktype(L, 1, LUA_TTABLE);
  // A table with a metatable of its own keeps it and gets the mark written into it. A shared
  // metatable is swapped as a whole, since writing into it would change the kind of every table
  // that has it.
  if (lua_getmetatable(L, 1) && !IsSharedMetatable(L, kObject) && !IsSharedMetatable(L, kArray)) {
    lua_pushstring(L, mark.kind);
    lua_setfield(L, -2, kMarkField);
  } else {
    luaL_getmetatable(L, mark.sharedMetatable);
    lua_setmetatable(L, 1);
  }
  lua_settop(L, 1);
  return 1;
}

// Builds the value on the stack, where each open table (and the key in it) waits for its next item.
class Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
 public:
  explicit Builder(lua_State* state) : L(state) {}

  bool Null() {
    PushNull(L);
    return Store();
  }

  bool Bool(bool value) {
    lua_pushboolean(L, value);
    return Store();
  }

  bool RawNumber(const char* text, rapidjson::SizeType size, bool) {
    // Lua's rules pick the type: 1 becomes an integer, 1.0 a float, and so does a whole number too
    // large for 64 bits. 1e999 turns into infinity and stops the parser.
    return lua_stringtonumber(L, std::string(text, size).c_str()) != 0 &&
           std::isfinite(lua_tonumber(L, -1)) && Store();
  }

  bool Key(const char* text, rapidjson::SizeType size, bool) {
    // The key waits below its value until Store sets the pair. If a key comes twice, the later
    // value wins.
    PushBytes(L, {text, size});
    return true;
  }

  bool String(const char* text, rapidjson::SizeType size, bool) {
    PushBytes(L, {text, size});
    return Store();
  }

  bool StartObject() { return Open(kObject); }
  bool StartArray() { return Open(kArray); }
  bool EndObject(rapidjson::SizeType) { return Close(); }
  bool EndArray(rapidjson::SizeType) { return Close(); }

 private:
  bool Open(const Mark& mark) {
    if (++depth_ > kDepthLimit || !lua_checkstack(L, kStackPerLevel)) return false;
    lua_newtable(L);
    luaL_setmetatable(L, mark.sharedMetatable);
    return true;
  }

  bool Close() {
    // Lowered first, so that the finished root is stored at depth 0, where it stays on the stack
    // as the result.
    --depth_;
    return Store();
  }

  bool Store() {
    if (depth_ == 0) return true;
    // Below the value lies an open array or a key. For {"a": [7]} the stack is object, "a", array,
    // 7, so 7 goes into the array at 0 + 1. When the array closes, "a" lies below it and the pair
    // goes into the object. Null is not nil, so the array has no holes and its length is exact.
    if (lua_istable(L, -2)) {
      lua_rawseti(L, -2, static_cast<lua_Integer>(lua_rawlen(L, -2)) + 1);
    } else {
      lua_rawset(L, -3);
    }
    return true;
  }

  lua_State* L;
  int depth_ = 0;
};

int ReturnParsed(lua_State* L, std::string_view text) {
  rapidjson::MemoryStream stream(text.data(), text.size());
  Builder builder(L);
  auto result = rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, builder);
  // The parser takes a zero byte for the end.
  if (result && stream.Tell() < text.size()) {
    result.Set(rapidjson::kParseErrorDocumentRootNotSingular, stream.Tell());
  }
  if (result) return 1;
  // Malformed text raises no error but gives nil and a message with the byte offset. Half-built
  // tables may lie below; Lua takes just the top two.
  lua_pushnil(L);
  lua_pushfstring(L, "%s (%I)", rapidjson::GetParseError_En(result.Code()),
                  static_cast<lua_Integer>(result.Offset()));
  return 2;
}

struct Options {
  bool pretty = false;
  bool sortKeys = false;
  bool emptyTableAsArray = false;
  lua_Integer maxDepth = kDefaultMaxDepth;
};

Options CheckOptions(lua_State* L, int index) {
  if (lua_isnoneornil(L, index)) return {};
  luaL_checktype(L, index, LUA_TTABLE);
  const auto flag = [&](const char* name) {
    // The fields stay on the stack, so `index` must count from the bottom.
    lua_getfield(L, index, name);
    return lua_toboolean(L, -1) != 0;
  };
  Options options{flag("pretty"), flag("sort_keys"), flag("empty_table_as_array")};
  lua_getfield(L, index, "max_depth");
  // A max_depth of 5000 becomes 1000. The outermost table has depth 1, so with 1 a table may hold
  // no other tables.
  options.maxDepth = std::min<lua_Integer>(luaL_optinteger(L, -1, kDefaultMaxDepth), kDepthLimit);
  return options;
}

// Each method writes the value on top of the stack.
template <class Writer>
class Printer {
 public:
  Printer(lua_State* state, const Options& options, rapidjson::StringBuffer& out)
      : L(state), options_(options), writer_(out) {}

  void Print(int depth = 0) {
    const int type = lua_type(L, -1);
    if (type == LUA_TNIL || (type == LUA_TLIGHTUSERDATA && !lua_touserdata(L, -1))) {
      writer_.Null();
    } else if (type == LUA_TBOOLEAN) {
      writer_.Bool(lua_toboolean(L, -1));
    } else if (type == LUA_TNUMBER) {
      PrintNumber();
    } else if (type == LUA_TSTRING) {
      PrintString(CheckBytes(L, -1));
    } else if (type == LUA_TTABLE) {
      PrintTable(depth + 1);
    } else {
      luaL_error(L, "JSON cannot hold a %s", luaL_typename(L, -1));
    }
  }

 private:
  void PrintNumber() {
    int isWhole = 0;
    // A float with a whole value counts as an integer, so 3.0 is written as 3. A float such as
    // 0.5, or one beyond 64 bits, goes to Double, which refuses NaN and infinity.
    const lua_Integer integer = lua_tointegerx(L, -1, &isWhole);
    const bool written = isWhole ? writer_.Int64(integer) : writer_.Double(lua_tonumber(L, -1));
    if (!written) throw std::runtime_error("JSON cannot hold NaN or infinity");
  }

  void PrintString(std::string_view text) {
    writer_.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
  }

  void PrintTable(int depth) {
    // This also ends the walk through a table that contains itself.
    if (depth > options_.maxDepth) throw std::runtime_error("the tables are nested too deeply");
    luaL_checkstack(L, kStackPerLevel, nullptr);
    IsArray() ? PrintArray(depth) : PrintObject(depth);
  }

  void PrintArray(int depth) {
    writer_.StartArray();
    const auto length = static_cast<lua_Integer>(lua_rawlen(L, -1));
    for (lua_Integer i = 1; i <= length; ++i) {
      lua_rawgeti(L, -1, i);
      Print(depth);
      lua_pop(L, 1);
    }
    writer_.EndArray();
  }

  void PrintObject(int depth) {
    writer_.StartObject();
    for (const std::string& key : Keys()) {
      PrintString(key);
      PushBytes(L, key);
      lua_rawget(L, -2);
      Print(depth);
      lua_pop(L, 1);
    }
    writer_.EndObject();
  }

  std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1)) {
      // Keys of other types are left out. The type is tested first, because turning a number key
      // into text in place would confuse lua_next.
      if (lua_type(L, -2) == LUA_TSTRING) keys.emplace_back(CheckBytes(L, -2));
    }
    if (options_.sortKeys) std::ranges::sort(keys);
    return keys;
  }

  bool IsArray() {
    // A mark decides whatever the table holds, and one other than "array" means an object. If the
    // field is missing nothing is pushed, so there is nothing to pop.
    if (const int type = luaL_getmetafield(L, -1, kMarkField); type != LUA_TNIL) {
      const bool isArray = type == LUA_TSTRING && CheckBytes(L, -1) == kArray.kind;
      lua_pop(L, 1);
      return isArray;
    }
    // Without a mark a length above 0 makes an array: { 10, x = 1 } is written as [10], without x.
    // An empty table is {} unless the option asks for [].
    return lua_rawlen(L, -1) > 0 || (options_.emptyTableAsArray && IsEmpty());
  }

  bool IsEmpty() {
    lua_pushnil(L);
    if (!lua_next(L, -2)) return true;
    lua_pop(L, 2);
    return false;
  }

  lua_State* L;
  Options options_;
  Writer writer_;
};

std::string PrintFirstArgument(lua_State* L, int optionsIndex) {
  // Fills missing arguments with nil and drops extra ones, so that the options are at their index.
  lua_settop(L, optionsIndex);
  const Options options = CheckOptions(L, optionsIndex);
  lua_pushvalue(L, 1);
  rapidjson::StringBuffer out;
  if (options.pretty) {
    Printer<rapidjson::PrettyWriter<rapidjson::StringBuffer>>(L, options, out).Print();
  } else {
    Printer<rapidjson::Writer<rapidjson::StringBuffer>>(L, options, out).Print();
  }
  return {out.GetString(), out.GetSize()};
}

int Decode(lua_State* L) { return ReturnParsed(L, CheckBuffer(L, 1)); }
int Encode(lua_State* L) { return ReturnBytes(L, PrintFirstArgument(L, 2)); }

int Load(lua_State* L) {
  const char* path = luaL_checkstring(L, 1);
  const std::optional<Bytes> text = ReadFile(path);
  // An unreadable file raises an error, while malformed JSON in it gives nil and a message.
  return text ? ReturnParsed(L, *text) : luaL_error(L, "cannot read %s", path);
}

int Dump(lua_State* L) {
  const char* path = luaL_checkstring(L, 2);
  // The text is complete before WriteFile is called, so a value that JSON cannot hold leaves the
  // file as it was.
  WriteFile(path, PrintFirstArgument(L, 3));
  return 0;
}

constexpr luaL_Reg kFunctions[] = {
    {"object", Native<MarkTable<kObject>>},
    {"array", Native<MarkTable<kArray>>},
    {"decode", Native<Decode>},
    {"encode", Native<Encode>},
    {"load", Native<Load>},
    {"dump", Native<Dump>},
    {},
};

}  // namespace

int OpenRapidJson(lua_State* L) {
  // Decoding and marking look these metatables up by name, so they are registered before a script
  // gets the functions. They stay below the module on the stack and are not returned.
  for (const Mark& mark : {kObject, kArray}) {
    luaL_newmetatable(L, mark.sharedMetatable);
    lua_pushstring(L, mark.kind);
    lua_setfield(L, -2, kMarkField);
  }
  luaL_newlib(L, kFunctions);
  PushNull(L);
  lua_setfield(L, -2, "null");
  lua_pushliteral(L, "rapidjson");
  lua_setfield(L, -2, "_NAME");
  lua_pushliteral(L, RAPIDJSON_VERSION_STRING);
  lua_setfield(L, -2, "_VERSION");
  return 1;
}

}  // namespace moonleaf::lua
