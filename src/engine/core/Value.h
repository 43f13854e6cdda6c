// A value of any kind, as it comes from JSON or a script, or goes to one.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Object.h"

namespace moonleaf {

class Value;
struct ValueEntry;
using ValueList = std::vector<Value>;
using ValueMap = std::vector<ValueEntry>;  // keeps its order

// A value is not what was asked for. The message begins with the path to it.
class ValueError : public std::runtime_error {
 public:
  explicit ValueError(const std::string& reason) : ValueError({}, reason) {}

  // The same error as seen from the list or map that holds the value under `key`.
  ValueError Below(std::string_view key) const;

 private:
  ValueError(std::string path, std::string reason);

  std::string path_;
  std::string reason_;
};

// Runs `read`, adding the key to the path of a ValueError that it throws.
template <class Read>
auto Within(std::string_view key, Read&& read) {
  try {
    return read();
  } catch (const ValueError& error) {
    throw error.Below(key);
  }
}

class Value {
 public:
  // Something to call, of a script or of ours.
  class Function {
   public:
    virtual ~Function() = default;
    virtual ValueList Call(const ValueList& args) const = 0;
  };

  // A script's own table, which keeps its identity on its way through the game.
  class Table {
   public:
    virtual ~Table() = default;
    virtual Value Get(const Value& key) const = 0;
    virtual void Set(const Value& key, const Value& value) = 0;
    virtual ValueList Items() const = 0;
    virtual ValueMap Entries() const = 0;
  };

  using Data = std::variant<std::monostate, bool, std::int64_t, double, std::string, Ref<Object>,
                            std::shared_ptr<Described>, std::shared_ptr<const ValueList>,
                            std::shared_ptr<const ValueMap>, std::shared_ptr<Function>,
                            std::shared_ptr<Table>>;

  Value();
  Value(std::same_as<bool> auto flag) : Value() { data_.emplace<bool>(flag); }
  Value(int number);
  Value(std::int64_t number);
  Value(double number);
  Value(const char* text);
  Value(std::string_view text);
  Value(std::string text);
  // These four give nil for a null pointer or a false handle.
  Value(Ref<Object> object);
  Value(std::shared_ptr<Described> shared);
  Value(std::shared_ptr<Function> function);
  Value(std::shared_ptr<Table> table);
  // Beware of braces: ValueList{list} is a copy of the list, not a list that holds it.
  explicit Value(ValueList list);
  explicit Value(ValueMap map);

  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  const Data& Held() const { return data_; }
  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(data_);
  }
  bool IsNil() const { return Is<std::monostate>(); }
  bool IsNumber() const { return Is<std::int64_t>() || Is<double>(); }
  bool IsString() const { return Is<std::string>(); }
  bool IsList() const { return Is<std::shared_ptr<const ValueList>>(); }
  bool IsMap() const { return Is<std::shared_ptr<const ValueMap>>(); }
  bool IsTable() const { return Is<std::shared_ptr<Table>>(); }
  bool IsFunction() const { return Is<std::shared_ptr<Function>>(); }

  // Each throws a ValueError for a value of another kind.
  bool AsBool() const;         // nil is false
  std::int64_t AsInt() const;  // a whole float will do
  double AsNumber() const;
  float AsFloat() const { return static_cast<float>(AsNumber()); }
  const std::string& AsString() const;
  ValueList AsList() const;  // of a list or a table; nil is empty
  ValueMap AsMap() const;    // of a map or a table; nil is empty
  Table& AsTable() const;
  Described* AsDescribed() const;  // null for nil and for a destroyed object
  ValueList Call(const ValueList& args = {}) const;

  // A member of a map or a table; nil when it is absent, or when this is neither.
  Value operator[](std::string_view key) const;

  // Text as it is, numbers in their shortest form, anything else by its kind.
  std::string ToString() const;
  [[noreturn]] void Reject(std::string_view expected) const;

  // Lists and maps are equal by content, everything else that is shared by identity.
  bool operator==(const Value& other) const;

 private:
  Data data_;
};

struct ValueEntry {
  Value key;
  Value value;

  bool operator==(const ValueEntry&) const = default;
};

// Replaces the value under the key, or adds it at the end. Nil removes it.
void SetMember(ValueMap& map, const Value& key, Value value);

}  // namespace moonleaf
