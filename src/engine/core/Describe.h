// Writes a class's description. Do so once, in a bindings file beside the class:
//
//   const auto kDoor = Describe<Door, Component>("Door")
//                          .Field("key", &Door::key)                     // templates, copies,
//                          scripts .Field("width", &Door::Width, &Door::SetWidth)
//                          .Property("isOpen", &Door::IsOpen)            // scripts only
//                          .Method("Open", &Door::Open)
//                          .Method("Slam", [](Door& door) { door.Close(0); })
//                          .Static("Count", &Door::Count);
//
// Methods of one name are overloads, and hide the base's methods of that name. A trailing
// std::optional, pointer, bool or callback may be left out by the caller. Names must be literals,
// and lambdas capture nothing. Describing a class again under the same name adds to it.
#pragma once

#include <initializer_list>

#include "engine/core/Convert.h"

namespace moonleaf {
namespace binding {

template <class... Types>
struct List {};

template <class R, class... Params>
List<Params...> ParamsOf(R (*)(Params...));

// Without the object, which a plain function takes as its first parameter.
template <class R, class Self, class... Params>
List<Params...> MemberParamsOf(R (*)(Self, Params...));
template <class R, class Class, class... Params>
List<Params...> MemberParamsOf(R (Class::*)(Params...));
template <class R, class Class, class... Params>
List<Params...> MemberParamsOf(R (Class::*)(Params...) const);

// A lambda becomes a function pointer.
template <class Target>
auto Pointer(Target target) {
  if constexpr (std::is_class_v<Target>) {
    return +target;
  } else {
    return target;
  }
}

// Stands in for the class where a member is static.
struct NoSelf {};

template <class T, class Target, class... Args>
decltype(auto) Apply(Target target, [[maybe_unused]] void* self, Args&&... args) {
  if constexpr (std::same_as<T, NoSelf> && std::is_function_v<std::remove_pointer_t<Target>>) {
    return target(std::forward<Args>(args)...);
  } else if constexpr (std::same_as<T, NoSelf>) {
    return (*target);
  } else if constexpr (HasIdentity<T>) {
    return std::invoke(target, *static_cast<T*>(static_cast<Described*>(self)),
                       std::forward<Args>(args)...);
  } else {
    return std::invoke(target, *static_cast<T*>(self), std::forward<Args>(args)...);
  }
}

template <class Reader>
constexpr bool kIsVariable = std::is_member_object_pointer_v<Reader> ||
                             (std::is_pointer_v<Reader> &&
                              std::is_object_v<std::remove_pointer_t<Reader>>);

template <class T, class Reader>
using Read = decltype(Apply<T>(std::declval<Reader>(), nullptr));

template <class T, class Reader>
Value Get(const FieldInfo& field, void* self) {
  return ToValue(Apply<T>(field.reader.As<Reader>(), self));
}

template <class T, class Reader>
void Assign(const FieldInfo& field, void* self, const Value& value, const Resolver* resolver) {
  auto& variable = Apply<T>(field.reader.As<Reader>(), self);
  Convert<std::remove_cvref_t<decltype(variable)>>::From(value, variable, resolver);
}

template <class T, class Reader>
void Copy(const FieldInfo& field, void* from, void* to, const Remap& remap) {
  const auto reader = field.reader.As<Reader>();
  CopyField(Apply<T>(reader, from), Apply<T>(reader, to), remap);
}

// What a getter's result is kept in on its way to the setter.
template <class T, class Reader, class Bare = std::remove_cvref_t<Read<T, Reader>>>
using Kept = std::conditional_t<std::same_as<Bare, std::string_view>, std::string, Bare>;

template <class T, class Reader, class Writer>
void AssignThrough(const FieldInfo& field, void* self, const Value& value,
                   const Resolver* resolver) {
  Apply<T>(field.writer.As<Writer>(), self, FromValue<Kept<T, Reader>>(value, resolver));
}

template <class T, class Reader, class Writer>
void CopyThrough(const FieldInfo& field, void* from, void* to, const Remap& remap) {
  Kept<T, Reader> copy{};
  CopyField(Kept<T, Reader>(Apply<T>(field.reader.As<Reader>(), from)), copy, remap);
  Apply<T>(field.writer.As<Writer>(), to, std::move(copy));
}

template <class T, class Reader>
FieldInfo MakeField(std::string_view name, Reader reader) {
  FieldInfo field{name, std::same_as<T, NoSelf>, ErasedPointer(reader), {}, &Get<T, Reader>};
  using Variable = std::remove_reference_t<Read<T, Reader>>;
  if constexpr (kIsVariable<Reader> && !std::is_const_v<Variable> && !HasIdentity<Variable>) {
    field.set = &Assign<T, Reader>;
  }
  return field;
}

template <class T, class Reader, class Writer>
FieldInfo MakeField(std::string_view name, Reader reader, Writer writer) {
  return {name,
          std::same_as<T, NoSelf>,
          ErasedPointer(reader),
          ErasedPointer(writer),
          &Get<T, Reader>,
          &AssignThrough<T, Reader, Writer>};
}

template <class T, class Target, class... Params>
ValueList Call(const MethodInfo& method, void* self, std::span<const Value> args, bool& entered) {
  const auto target = [&](Params... params) -> decltype(auto) {
    return Apply<T>(method.target.As<Target>(), self, std::forward<Params>(params)...);
  };
  return CallWithValues<Params...>(target, args, entered);
}

template <class T, class Target, class... Params>
MethodInfo MakeMethod(std::string_view name, Target target, List<Params...>) {
  constexpr bool kTakesRest = (std::same_as<std::remove_cvref_t<Params>, Varargs> || ...);
  return {name,       std::same_as<T, NoSelf>, sizeof...(Params) - kTakesRest,
          kTakesRest, ErasedPointer(target),   &Call<T, Target, Params...>};
}

}  // namespace binding

template <class T, class Base = void>
class Describe {
 public:
  explicit Describe(std::string_view name) {
    const ClassInfo* base = nullptr;
    Object* (*create)() = nullptr;
    if constexpr (!std::is_void_v<Base>) base = &ClassOf<Base>();
    if constexpr (std::derived_from<T, Object> && requires { new T; }) {
      create = []() -> Object* { return new T; };
    }
    ClassOf<T>().Define(name, base, create);
  }

  // Stored state: templates set it, copies take it over, scripts read and write it. Takes a data
  // member, or a lambda that returns a reference to one.
  template <class Member>
  Describe& Field(std::string_view name, Member member) {
    using Reader = decltype(binding::Pointer(member));
    FieldInfo field = binding::MakeField<T>(name, binding::Pointer(member));
    field.set = &binding::Assign<T, Reader>;
    field.copy = &binding::Copy<T, Reader>;
    return Add(field);
  }

  // The setter also runs on components that have not been created yet.
  template <class Getter, class Setter>
  Describe& Field(std::string_view name, Getter getter, Setter setter) {
    const auto reader = binding::Pointer(getter);
    const auto writer = binding::Pointer(setter);
    FieldInfo field = binding::MakeField<T>(name, reader, writer);
    field.copy = &binding::CopyThrough<T, decltype(binding::Pointer(getter)),
                                       decltype(binding::Pointer(setter))>;
    return Add(field);
  }

  // Run-time state, for scripts: a data member, a getter, or a getter and a setter.
  template <class... Accessors>
  Describe& Property(std::string_view name, Accessors... accessors) {
    return Add(binding::MakeField<T>(name, binding::Pointer(accessors)...));
  }

  // The address of a variable, a getter, or a getter and a setter.
  template <class... Accessors>
  Describe& StaticProperty(std::string_view name, Accessors... accessors) {
    return Add(binding::MakeField<binding::NoSelf>(name, binding::Pointer(accessors)...));
  }

  template <class Target>
  Describe& Method(std::string_view name, Target target) {
    const auto pointer = binding::Pointer(target);
    return Add(binding::MakeMethod<T>(name, pointer, decltype(binding::MemberParamsOf(pointer)){}));
  }

  // A constructor for scripts is a static named "new" that returns a shared_ptr.
  template <class Target>
  Describe& Static(std::string_view name, Target target) {
    const auto pointer = binding::Pointer(target);
    using Params = decltype(binding::ParamsOf(pointer));
    return Add(binding::MakeMethod<binding::NoSelf>(name, pointer, Params{}));
  }

 private:
  template <class Member>
  Describe& Add(const Member& member) {
    ClassOf<T>().Add(member);
    return *this;
  }
};

template <class Enum>
struct DescribeEnum {
  DescribeEnum(std::string_view name,
               std::initializer_list<std::pair<std::string_view, Enum>> constants) {
    ClassOf<Enum>().Define(name, nullptr, nullptr);
    for (const auto& [key, value] : constants) {
      ClassOf<Enum>().Add(Constant{key, static_cast<std::int64_t>(value)});
    }
  }
};

}  // namespace moonleaf
