/*
 * Stores one of several kinds in a variant and hands it out through checked As methods, which go
 * to Reject when the kind is wrong. Lists and maps sit behind pointers to const, so copies of a
 * value share them and none can change what another sees. AsList and AsMap return copies for the
 * same reason. Errors start without a path and gain one key at each level on the way out.
 */
#include "engine/core/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/ClassInfo.h"

namespace moonleaf {
namespace {

using SharedList = std::shared_ptr<const ValueList>;
using SharedMap = std::shared_ptr<const ValueMap>;

// A null pointer becomes the nil alternative here, so that IsNil finds it and the object, function
// and table constructors store no empty pointer.
template <class Pointer>
Value::Data OrNil(Pointer pointer) {
  return pointer ? Value::Data(std::move(pointer)) : Value::Data();
}

}  // namespace

// The base is built first, so it reads both strings before they are moved into the members.
ValueError::ValueError(std::string path, std::string reason)
    : runtime_error(path.empty() ? reason : path + ": " + reason),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

// The path grows from the inside out: an error at "x", seen from below "pos", is at "pos.x".
ValueError ValueError::Below(std::string_view key) const {
  return {path_.empty() ? std::string(key) : fmt::format("{}.{}", key, path_), reason_};
}

Value::Value() = default;
Value::Value(int number) : data_(std::int64_t{number}) {}
Value::Value(std::int64_t number) : data_(number) {}
Value::Value(double number) : data_(number) {}
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(std::string_view text) : data_(std::string(text)) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(Ref<Object> object) : data_(OrNil(object)) {}
Value::Value(std::shared_ptr<Described> shared) : data_(OrNil(std::move(shared))) {}
Value::Value(std::shared_ptr<Function> function) : data_(OrNil(std::move(function))) {}
Value::Value(std::shared_ptr<Table> table) : data_(OrNil(std::move(table))) {}
Value::Value(ValueList list) : data_(std::make_shared<const ValueList>(std::move(list))) {}
Value::Value(ValueMap map) : data_(std::make_shared<const ValueMap>(std::move(map))) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::AsBool() const {
  if (Is<bool>()) return std::get<bool>(data_);
  if (!IsNil()) Reject("true or false");
  return false;
}

std::int64_t Value::AsInt() const {
  if (Is<std::int64_t>()) return std::get<std::int64_t>(data_);
  const double* number = std::get_if<double>(&data_);
  // NaN fails because it differs from itself, and the infinities fail the size test. The bound is
  // 2^63, the first double too large for the integer; -2^63 is refused along with it. So 3.0 gives
  // 3, while 3.5 is rejected.
  if (!number || std::trunc(*number) != *number || std::abs(*number) >= 0x1p63) {
    Reject("a whole number");
  }
  return static_cast<std::int64_t>(*number);
}

double Value::AsNumber() const {
  if (!IsNumber()) Reject("a number");
  // Integers beyond 2^53 may be rounded to the nearest double.
  return Is<double>() ? std::get<double>(data_) : static_cast<double>(AsInt());
}

const std::string& Value::AsString() const {
  if (!IsString()) Reject("a text");
  return std::get<std::string>(data_);
}

ValueList Value::AsList() const {
  if (IsList()) return *std::get<SharedList>(data_);
  if (IsTable()) return AsTable().Items();
  if (!IsNil()) Reject("a list");
  return {};
}

ValueMap Value::AsMap() const {
  if (IsMap()) return *std::get<SharedMap>(data_);
  if (IsTable()) return AsTable().Entries();
  if (!IsNil()) Reject("a map");
  return {};
}

Value::Table& Value::AsTable() const {
  if (!IsTable()) Reject("a table");
  return *std::get<std::shared_ptr<Table>>(data_);
}

Described* Value::AsDescribed() const {
  if (const auto* object = std::get_if<Ref<Object>>(&data_)) return object->Get();
  if (const auto* shared = std::get_if<std::shared_ptr<Described>>(&data_)) return shared->get();
  if (!IsNil()) Reject("an object");
  return nullptr;
}

ValueList Value::Call(const ValueList& args) const {
  if (!IsFunction()) Reject("a function");
  // The call may overwrite this value.
  const auto function = std::get<std::shared_ptr<Function>>(data_);
  return function->Call(args);
}

// Walks the map from the front, so a lookup takes longer the larger the map is. Keys that are not
// texts are passed over, since AsString would throw for them.
Value Value::operator[](std::string_view key) const {
  if (IsTable()) return AsTable().Get(key);
  if (!IsMap()) return {};
  for (const ValueEntry& entry : *std::get<SharedMap>(data_)) {
    if (entry.key.IsString() && entry.key.AsString() == key) return entry.value;
  }
  return {};
}

// Reject calls this to word its message, so each As call here must follow the test for its kind.
// One that failed would call Reject again without end.
std::string Value::ToString() const {
  if (IsNil()) return "nil";
  if (Is<bool>()) return AsBool() ? "true" : "false";
  if (Is<std::int64_t>()) return fmt::to_string(AsInt());
  if (Is<double>()) return fmt::to_string(AsNumber());
  if (IsString()) return AsString();
  if (IsList()) return "a list";
  if (IsMap()) return "a map";
  if (IsTable()) return "a table";
  if (IsFunction()) return "a function";
  // Only the object kinds are left by now, so a null pointer means that the object is gone.
  const Described* object = AsDescribed();
  return object ? object->Class().Name() : "a destroyed object";
}

void Value::Reject(std::string_view expected) const {
  // The quotes tell the text "5" from the number 5 in the message.
  const char* quote = IsString() ? "\"" : "";
  throw ValueError(fmt::format("expected {}, got {}{}{}", expected, quote, ToString(), quote));
}

bool Value::operator==(const Value& other) const {
  // The variant calls different alternatives unequal, so 2 and 2.0 have to be compared as numbers.
  // Two integers skip this and are compared exactly.
  if (IsNumber() && other.IsNumber() && data_.index() != other.data_.index()) {
    return AsNumber() == other.AsNumber();
  }
  // The variant would compare the pointers. The elements come back to this operator, so nested
  // lists are compared by content too.
  if (IsList() && other.IsList()) return AsList() == other.AsList();
  if (IsMap() && other.IsMap()) return AsMap() == other.AsMap();
  return data_ == other.data_;
}

void SetMember(ValueMap& map, const Value& key, Value value) {
  // Keys match by the operator above, so the key 1 also finds an entry under 1.0. Nil for an
  // absent key changes nothing.
  const auto found = std::ranges::find(map, key, &ValueEntry::key);
  if (found == map.end()) {
    if (!value.IsNil()) map.push_back({key, std::move(value)});
  } else if (value.IsNil()) {
    map.erase(found);
  } else {
    found->value = std::move(value);
  }
}

}  // namespace moonleaf
