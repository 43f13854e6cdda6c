/*
 * Converts between JSON text and Value trees with RapidJSON, and lays one tree over another.
 * ParseJson builds a whole document first and then copies it through Read, which calls ReadList
 * and ReadMap for nested values. ToJson walks the other way, streaming the tree through one Writer
 * into a buffer.
 */
#include "engine/core/Json.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>

namespace moonleaf {
namespace {

// Read goes one level deeper for each nested list or map, so this bounds the stack it uses. The
// root is at depth 0; a value at depth 201 throws.
constexpr int kDeepest = 200;

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

Value Read(const rapidjson::Value& json, int depth);

Value ReadList(const rapidjson::Value& json, int depth) {
  ValueList list;
  list.reserve(json.Size());
  for (const auto& item : json.GetArray()) list.push_back(Read(item, depth));
  return Value(std::move(list));
}

Value ReadMap(const rapidjson::Value& json, int depth) {
  ValueMap map;
  map.reserve(json.MemberCount());
  for (const auto& member : json.GetObject()) {
    map.push_back({Read(member.name, depth), Read(member.value, depth)});
  }
  return Value(std::move(map));
}

Value Read(const rapidjson::Value& json, int depth) {
  if (depth > kDeepest) throw ValueError("nested too deeply");
  if (json.IsBool()) return json.GetBool();
  // Tested before IsNumber so that 3 stays an integer; 3.0 and whole numbers beyond 64 signed bits
  // become doubles.
  if (json.IsInt64()) return json.GetInt64();
  if (json.IsNumber()) return json.GetDouble();
  if (json.IsString()) return std::string(json.GetString(), json.GetStringLength());
  if (json.IsArray()) return ReadList(json, depth + 1);
  if (json.IsObject()) return ReadMap(json, depth + 1);
  return {};
}

bool WriteText(Writer& writer, const std::string& text) {
  return writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

// False for a type with no JSON form and for NaN or infinity, which the writer refuses; Write then
// rejects the value.
bool WriteScalar(Writer& writer, const Value& value) {
  if (value.IsNil()) return writer.Null();
  if (value.Is<bool>()) return writer.Bool(value.AsBool());
  if (value.Is<std::int64_t>()) return writer.Int64(value.AsInt());
  if (value.Is<double>()) return writer.Double(value.AsNumber());
  return value.IsString() && WriteText(writer, value.AsString());
}

void Write(Writer& writer, const Value& value) {
  if (value.IsList()) {
    writer.StartArray();
    for (const Value& item : value.AsList()) Write(writer, item);
    writer.EndArray();
  } else if (value.IsMap()) {
    writer.StartObject();
    for (const auto& [key, member] : value.AsMap()) {
      WriteText(writer, key.ToString());
      Write(writer, member);
    }
    writer.EndObject();
  } else if (!WriteScalar(writer, value)) {
    value.Reject("something that JSON can hold");
  }
}

}  // namespace

Value ParseJson(std::string_view text) {
  rapidjson::Document document;
  // Parsing without recursion lets deep nesting reach the depth check in Read instead of using up
  // the stack.
  document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag>(text.data(),
                                                                                      text.size());
  if (!document.HasParseError()) return Read(document, 0);
  const auto line = std::ranges::count(text.substr(0, document.GetErrorOffset()), '\n') + 1;
  throw ValueError(fmt::format("line {}: {}", line, GetParseError_En(document.GetParseError())));
}

std::string ToJson(const Value& value) {
  rapidjson::StringBuffer buffer;
  Writer writer(buffer);
  Write(writer, value);
  return {buffer.GetString(), buffer.GetSize()};
}

Value Merged(const Value& base, const Value& over) {
  if (!over.IsMap()) return over;
  // Works on a copy, so base stays as it was. Where base is no map, the members of over start from
  // an empty one.
  ValueMap map = base.IsMap() ? base.AsMap() : ValueMap{};
  for (const auto& [key, member] : over.AsMap()) {
    SetMember(map, key, Merged(base[key.ToString()], member));
  }
  return Value(std::move(map));
}

}  // namespace moonleaf
