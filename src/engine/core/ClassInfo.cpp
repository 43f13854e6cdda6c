/*
 * Keeps the registry of class descriptions and does the work that rests on them: lookups by name,
 * calls with overloads, and the reading, writing and copying of fields. Of makes an empty entry
 * for a C++ type, Define gives it a name and a base, and Add appends members. Member lookups climb
 * from a class towards its bases, while fields are read, written and copied from the base down.
 * The mutex covers byType alone, so classes have to be described before other threads look them up
 * by name.
 */
#include "engine/core/ClassInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace moonleaf {
namespace {

struct Registry {
  std::mutex mutex;  // guards byType, which grows on first sight of a type
  std::unordered_map<std::type_index, ClassInfo> byType;
  std::map<std::string_view, const ClassInfo*> byName;
};

Registry& Classes() {
  // Allocated and not deleted, so that descriptions can still be used while static objects are
  // being destroyed.
  static auto& registry = *new Registry;
  return registry;
}

template <class Member, class Key, class Projection>
const Member* FindIn(const std::vector<Member>& members, const Key& key, Projection projection) {
  const auto found = std::ranges::find(members, key, projection);
  return found == members.end() ? nullptr : &*found;
}

}  // namespace

void FieldInfo::Set(void* self, const Value& value, const Resolver* resolver) const {
  Within(name, [&] {
    if (!set) throw ValueError("cannot be written");
    set(*this, self, value, resolver);
  });
}

ClassInfo& ClassInfo::Of(const std::type_info& type) {
  const std::scoped_lock lock(Classes().mutex);
  // An unordered_map does not move its elements when it grows, so the reference stays good after
  // the lock is released. ClassOf and the base pointers depend on that.
  return Classes().byType[type];
}

const ClassInfo* ClassInfo::Find(std::string_view name) {
  const auto found = Classes().byName.find(name);
  return found == Classes().byName.end() ? nullptr : found->second;
}

std::vector<const ClassInfo*> ClassInfo::All() {
  std::vector<const ClassInfo*> all;
  for (const auto& [name, info] : Classes().byName) all.push_back(info);
  return all;
}

bool ClassInfo::IsA(const ClassInfo& other) const {
  return this == &other || (base_ && base_->IsA(other));
}

const FieldInfo* ClassInfo::FindField(std::string_view name) const {
  const FieldInfo* own = FindIn(fields_, name, &FieldInfo::name);
  return own || !base_ ? own : base_->FindField(name);
}

const MethodInfo* ClassInfo::FindMethod(std::string_view name) const {
  const MethodInfo* own = FindIn(methods_, name, &MethodInfo::name);
  return own || !base_ ? own : base_->FindMethod(name);
}

// Those that take exactly so many arguments come first. As in C++, the methods of a name that a
// class describes hide those of its bases.
std::vector<const MethodInfo*> ClassInfo::Overloads(std::string_view name, bool hasSelf,
                                                    std::size_t argCount) const {
  const ClassInfo* info = this;
  while (!FindIn(info->methods_, name, &MethodInfo::name) && info->base_) info = info->base_;
  std::vector<const MethodInfo*> overloads;
  for (const MethodInfo& method : info->methods_) {
    // Missing arguments are allowed, surplus ones only with a Varargs. A method of arity 2 is thus
    // a candidate for 0, 1 or 2 arguments, but not for 3.
    const bool fits =
        (hasSelf || method.isStatic) && (method.takesRest || argCount <= method.arity);
    if (method.name == name && fits) overloads.push_back(&method);
  }
  // With one argument, overloads of arity 2 and 1 are tried as 1, then 2. The partition is stable,
  // so equals keep the order of their description.
  std::ranges::stable_partition(overloads, [=](auto* method) { return method->arity == argCount; });
  return overloads;
}

ValueList ClassInfo::Call(std::string_view method, void* self, std::span<const Value> args) const {
  std::string refusal;
  for (const MethodInfo* overload : Overloads(method, self != nullptr, args.size())) {
    bool entered = false;
    try {
      return overload->call(*overload, self, args, entered);
    } catch (const ValueError& error) {
      // Once entered, the method itself has thrown. Trying another overload then would run a
      // second method on top of what the first has already done.
      if (entered) throw;
      // The first refusal is kept because it comes from the candidate that Overloads ranked best.
      if (refusal.empty()) refusal = error.what();
    }
  }
  if (refusal.empty()) refusal = fmt::format("no such method takes {} arguments", args.size());
  throw ValueError(fmt::format("{}.{}: {}", name_, method, refusal));
}

Value ClassInfo::ReadFields(void* self) const {
  ValueMap members = base_ ? base_->ReadFields(self).AsMap() : ValueMap{};
  for (const FieldInfo& field : fields_) {
    if (field.IsStored()) members.push_back({field.name, field.Get(self)});
  }
  return Value(std::move(members));
}

// Fields are set in the order of their description, as in a copy, however the members are ordered.
void ClassInfo::WriteFields(void* self, const Value& members, const Resolver* resolver) const {
  // All keys are checked before any field is set, so an unknown name leaves the object untouched.
  // A value that is refused later leaves the fields before it written.
  const ValueMap entries = members.AsMap();
  for (const auto& [key, value] : entries) {
    const FieldInfo* field = FindField(key.AsString());
    if (!field || !field->IsStored()) {
      throw ValueError(fmt::format("{} has no such field", name_)).Below(key.AsString());
    }
  }
  std::vector<const ClassInfo*> lineage;
  for (const ClassInfo* info = this; info; info = info->base_)
    lineage.insert(lineage.begin(), info);
  for (const ClassInfo* info : lineage) {
    for (const FieldInfo& field : info->fields_) {
      const auto entry = std::ranges::find_if(
          entries, [&](const ValueEntry& given) { return given.key.AsString() == field.name; });
      // When a derived class describes a field of the same name as its base, FindField gives the
      // derived one, and the base's is passed over here.
      if (entry != entries.end() && FindField(field.name) == &field)
        field.Set(self, entry->value, resolver);
    }
  }
}

void ClassInfo::CopyFields(void* from, void* to, const Remap& remap) const {
  if (base_) base_->CopyFields(from, to, remap);
  for (const FieldInfo& field : fields_) {
    if (field.IsStored()) field.copy(field, from, to, remap);
  }
}

const Constant* ClassInfo::FindConstant(std::string_view name) const {
  return FindIn(constants_, name, &Constant::name);
}

const Constant* ClassInfo::FindConstant(std::int64_t value) const {
  return FindIn(constants_, value, &Constant::value);
}

std::unique_ptr<Object> ClassInfo::Create() const {
  return std::unique_ptr<Object>(create_ ? create_() : nullptr);
}

void ClassInfo::Define(std::string_view name, const ClassInfo* base, Object* (*create)()) {
  const ClassInfo* namesake = Find(name);
  // An unnamed entry may only take a name that is free, and a named one may only be described
  // again under its own name. Such a repeat can still supply a base, but the first name and
  // creator stay.
  if (name_.empty() ? namesake != nullptr : namesake != this) {
    throw std::logic_error(fmt::format("Conflicting descriptions of {}", name));
  }
  if (base) base_ = base;
  if (namesake) return;
  name_ = name;
  create_ = create;
  // The key is a view of name_, so name_ must not change once it is registered.
  Classes().byName[name_] = this;
}

void ClassInfo::Add(const FieldInfo& field) { fields_.push_back(field); }
void ClassInfo::Add(const MethodInfo& method) { methods_.push_back(method); }
void ClassInfo::Add(const Constant& constant) { constants_.push_back(constant); }

}  // namespace moonleaf
