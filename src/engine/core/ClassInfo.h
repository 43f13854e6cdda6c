// What is known of a class at run time. Templates, copies, handlers and scripts all work from this
// one description; Describe.h is how it gets written.
#pragma once

#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Value.h"

namespace moonleaf {

class Asset;

// Turns the names in a template into what they stand for. Both throw a ValueError for a bad name.
class Resolver {
 public:
  virtual Object& FindObject(std::string_view reference,
                             const std::function<bool(Object&)>& fits) const = 0;
  virtual std::shared_ptr<Asset> FindAsset(const ClassInfo& kind, std::string_view name) const = 0;

 protected:
  ~Resolver() = default;
};

// For an object inside a tree that is being copied, its copy; for any other, the object itself.
using Remap = std::function<Object*(Object*)>;

// A pointer to a function or a member, with its type forgotten.
class ErasedPointer {
 public:
  ErasedPointer() = default;
  template <class Pointer>
  explicit ErasedPointer(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof bytes_);
    std::memcpy(bytes_, &pointer, sizeof pointer);
  }

  template <class Pointer>
  Pointer As() const {
    Pointer pointer;
    std::memcpy(&pointer, bytes_, sizeof pointer);
    return pointer;
  }

 private:
  char bytes_[2 * sizeof(void*)] = {};
};

// Throughout, `self` is a Described* for classes of that family, the address of a plain record, or
// null for a static member. The caller sees to it that the object is of the member's class.
struct FieldInfo {
  std::string_view name;
  bool isStatic = false;
  ErasedPointer reader;
  ErasedPointer writer;
  Value (*get)(const FieldInfo&, void* self) = nullptr;
  void (*set)(const FieldInfo&, void* self, const Value&, const Resolver*) = nullptr;
  void (*copy)(const FieldInfo&, void* from, void* to, const Remap&) = nullptr;

  // Whether templates set it and copies take it over.
  bool IsStored() const { return copy != nullptr; }
  Value Get(void* self) const { return get(*this, self); }
  void Set(void* self, const Value& value, const Resolver* resolver = nullptr) const;
};

struct MethodInfo {
  std::string_view name;
  bool isStatic = false;
  std::size_t arity = 0;  // without a final Varargs
  bool takesRest = false;
  ErasedPointer target;
  // Sets `entered` once the arguments have been converted.
  ValueList (*call)(const MethodInfo&, void* self, std::span<const Value> args,
                    bool& entered) = nullptr;
};

struct Constant {
  std::string_view name;
  std::int64_t value;
};

class ClassInfo {
 public:
  // Every type has one; it stays empty until somebody describes the type.
  static ClassInfo& Of(const std::type_info& type);
  static const ClassInfo* Find(std::string_view name);
  // The described ones, by name.
  static std::vector<const ClassInfo*> All();

  const std::string& Name() const { return name_; }
  const ClassInfo* Base() const { return base_; }
  bool IsA(const ClassInfo& other) const;

  // These include what is inherited.
  const FieldInfo* FindField(std::string_view name) const;
  const MethodInfo* FindMethod(std::string_view name) const;

  // Calls the overload that takes these arguments; missing ones count as nil. With a null `self`
  // only static methods come into question. Throws a ValueError when none fits.
  ValueList Call(std::string_view method, void* self, std::span<const Value> args) const;

  // The stored fields, taken together.
  Value ReadFields(void* self) const;
  void WriteFields(void* self, const Value& members, const Resolver* resolver) const;
  void CopyFields(void* from, void* to, const Remap& remap) const;

  // The values of an enum; empty for a class.
  const std::vector<Constant>& Constants() const { return constants_; }
  const Constant* FindConstant(std::string_view name) const;
  const Constant* FindConstant(std::int64_t value) const;

  // A new instance, or null if the class has no default constructor.
  std::unique_ptr<Object> Create() const;

  // For Describe.h.
  void Define(std::string_view name, const ClassInfo* base, Object* (*create)());
  void Add(const FieldInfo& field);
  void Add(const MethodInfo& method);
  void Add(const Constant& constant);

 private:
  std::vector<const MethodInfo*> Overloads(std::string_view name, bool hasSelf,
                                           std::size_t argCount) const;

  std::string name_;
  const ClassInfo* base_ = nullptr;
  Object* (*create_)() = nullptr;
  std::vector<FieldInfo> fields_;
  std::vector<MethodInfo> methods_;
  std::vector<Constant> constants_;
};

template <class T>
ClassInfo& ClassOf() {
  static ClassInfo& info = ClassInfo::Of(typeid(T));
  return info;
}

// The name of a described enum's value; empty if it has none.
template <class Enum>
std::string_view EnumName(Enum value) {
  const Constant* constant = ClassOf<Enum>().FindConstant(static_cast<std::int64_t>(value));
  return constant ? constant->name : std::string_view();
}

}  // namespace moonleaf
