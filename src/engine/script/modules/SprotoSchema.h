// A compiled message schema: structs with tagged fields, and the protocols that name them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace moonleaf::sproto {

struct Type;

struct Field {
  enum class Kind { Integer, Boolean, String, Double, Struct };  // in the binary form's order

  std::string name;
  int tag = 0;
  Kind kind = Kind::Struct;
  int decimals = 0;            // of a fixed-point integer
  const Type* type = nullptr;  // of a struct
  bool isArray = false;
  // An array of structs may be a table, keyed by one field of its items. In a map the table's
  // values are the items' other field instead of the whole items.
  const Field* key = nullptr;
  const Field* mapValue = nullptr;
};

struct Type {
  std::string name;
  std::vector<Field> fields;  // by rising tag

  const Field* Find(int64_t tag) const;
};

struct Protocol {
  std::string name;
  int tag = 0;
  const Type* request = nullptr;
  const Type* response = nullptr;
  bool confirms = false;  // it is answered, but with no content
};

// Fields and protocols point into `types`, so a schema is never copied.
struct Schema {
  // Throws if the binary form is malformed in any way.
  explicit Schema(std::string_view binary);
  Schema(const Schema&) = delete;

  std::string ToText() const;

  std::vector<Type> types;
  std::vector<Protocol> protocols;
};

}  // namespace moonleaf::sproto
