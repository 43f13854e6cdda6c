#include "engine/script/modules/SprotoSchema.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/script/modules/SprotoWire.h"

namespace moonleaf::sproto {
namespace {

// The binary form is itself in the wire format, with these tags.
enum Tag {
  kGroupTypes = 0,
  kGroupProtocols = 1,

  kName = 0,
  kTypeFields = 1,

  kFieldBuiltIn = 1,
  kFieldType = 2,
  kFieldTag = 3,
  kFieldArray = 4,
  kFieldKey = 5,
  kFieldMap = 6,

  kProtocolTag = 1,
  kProtocolRequest = 2,
  kProtocolResponse = 3,
  kProtocolConfirm = 4,
};

constexpr int kMaxDecimals = 18;

void Require(bool condition) {
  if (!condition) throw std::runtime_error("malformed schema");
}

// One struct of the binary form, its fields at hand by tag.
class Record {
 public:
  explicit Record(std::string_view bytes) {
    StructReader reader(bytes);
    while (const auto field = reader.Next()) {
      if (field->tag < std::ssize(fields_)) fields_[field->tag] = field;
    }
  }

  bool Has(Tag tag) const { return fields_[tag].has_value(); }
  bool Flag(Tag tag) const { return Has(tag) && Get(tag).Integer() != 0; }
  std::string Name() const { return std::string(Get(kName).Bytes()); }

  int Number(Tag tag, int64_t max) const {
    const int64_t number = Get(tag).Integer();
    Require(number >= 0 && number <= max);
    return static_cast<int>(number);
  }

  std::vector<Record> List(Tag tag) const {
    std::vector<Record> list;
    if (!Has(tag)) return list;
    for (Cursor items(Get(tag).Bytes()); items.Remaining() > 0;) {
      list.emplace_back(items.TakeBlock());
    }
    return list;
  }

 private:
  const WireField& Get(Tag tag) const {
    Require(Has(tag));
    return *fields_[tag];
  }

  std::array<std::optional<WireField>, kFieldMap + 1> fields_;
};

const Type* TypeAt(const Record& record, Tag tag, const std::vector<Type>& types) {
  return &types[record.Number(tag, std::ssize(types) - 1)];
}

Field ReadField(const Record& record, const std::vector<Type>& types) {
  Field field{.name = record.Name(),
              .tag = record.Number(kFieldTag, kMaxTag),
              .isArray = record.Flag(kFieldArray)};
  if (!record.Has(kFieldBuiltIn)) {
    field.type = TypeAt(record, kFieldType, types);
    return field;
  }
  field.kind = Field::Kind{record.Number(kFieldBuiltIn, static_cast<int>(Field::Kind::Double))};
  if (field.kind == Field::Kind::Integer && record.Has(kFieldType)) {
    field.decimals = record.Number(kFieldType, kMaxDecimals);
  }
  return field;
}

Type ReadType(const Record& record, const std::vector<Type>& types) {
  Type type{.name = record.Name()};
  for (const Record& item : record.List(kTypeFields)) {
    Field field = ReadField(item, types);
    Require(type.fields.empty() || type.fields.back().tag < field.tag);
    type.fields.push_back(std::move(field));
  }
  return type;
}

void LinkKey(Field& field, const Record& record) {
  if (!record.Flag(kFieldMap) && !record.Has(kFieldKey)) return;
  Require(field.isArray && field.type);
  if (record.Flag(kFieldMap)) {
    Require(field.type->fields.size() == 2);
    field.key = &field.type->fields.front();
    field.mapValue = &field.type->fields.back();
  } else {
    field.key = field.type->Find(record.Number(kFieldKey, kMaxTag));
    Require(field.key);
  }
}

Protocol ReadProtocol(const Record& record, const std::vector<Type>& types) {
  const auto optionalType = [&](Tag tag) {
    return record.Has(tag) ? TypeAt(record, tag, types) : nullptr;
  };
  return {.name = record.Name(),
          .tag = record.Number(kProtocolTag, std::numeric_limits<int>::max()),
          .request = optionalType(kProtocolRequest),
          .response = optionalType(kProtocolResponse),
          .confirms = record.Flag(kProtocolConfirm)};
}

std::string TypeText(const Field& field) {
  constexpr std::array kBuiltIns = {"integer", "boolean", "string", "double"};
  std::string text = field.isArray ? "*" : "";
  text += field.type ? field.type->name : kBuiltIns[static_cast<size_t>(field.kind)];
  if (field.decimals > 0) text += fmt::format("({})", field.decimals);
  if (field.key) text += fmt::format("({})", field.mapValue ? "" : field.key->name);
  return text;
}

}  // namespace

const Field* Type::Find(int64_t tag) const {
  const auto found = std::ranges::lower_bound(fields, tag, {}, &Field::tag);
  return found != fields.end() && found->tag == tag ? &*found : nullptr;
}

Schema::Schema(std::string_view binary) {
  const Record group(binary);
  const std::vector<Record> records = group.List(kGroupTypes);
  types.resize(records.size());
  for (size_t i = 0; i < types.size(); ++i) types[i] = ReadType(records[i], types);
  // A key is a field of another type, so keys wait until all types are read.
  for (size_t i = 0; i < types.size(); ++i) {
    auto field = types[i].fields.begin();
    for (const Record& record : records[i].List(kTypeFields)) LinkKey(*field++, record);
  }
  for (const Record& record : group.List(kGroupProtocols)) {
    protocols.push_back(ReadProtocol(record, types));
  }
}

std::string Schema::ToText() const {
  std::string text;
  for (const Type& type : types) {
    text += fmt::format(".{} {{\n", type.name);
    for (const Field& field : type.fields) {
      text += fmt::format("  {} {} : {}\n", field.name, field.tag, TypeText(field));
    }
    text += "}\n";
  }
  for (const Protocol& protocol : protocols) {
    text += fmt::format("{} {} {{\n", protocol.name, protocol.tag);
    if (protocol.request) text += fmt::format("  request {}\n", protocol.request->name);
    if (protocol.response) text += fmt::format("  response {}\n", protocol.response->name);
    if (protocol.confirms) text += "  response nil\n";
    text += "}\n";
  }
  return text;
}

}  // namespace moonleaf::sproto
