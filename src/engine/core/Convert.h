// Between C++ types and values. To teach it a type, specialise Convert with
//   static Value To(const T&);
//   static void From(const Value&, T&, const Resolver*);  // the resolver is null outside templates
// and, if the type holds references that must follow a copy,
//   static void Copy(const T& from, T& to, const Remap&);
#pragma once

#include <functional>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/core/Asset.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace moonleaf {

// Tells objects that are passed by handle or shared pointer from plain values that are copied.
// Argument uses it to choose between PointerIn and Convert.
template <class T>
concept HasIdentity = std::derived_from<T, Described>;

// Any other class is a record: a map of its described fields.
template <class T>
struct Convert {
  // Stops the build for an object held by value, whose copy would be a different object, and for a
  // non-class type that has no specialisation.
  static_assert(std::is_class_v<T> && !HasIdentity<T>, "Hold it by Ref or by shared_ptr");

  // ReadFields takes a plain void*, the same as the writing calls, hence the cast.
  static Value To(const T& record) { return ClassOf<T>().ReadFields(const_cast<T*>(&record)); }
  static void From(const Value& value, T& record, const Resolver* resolver) {
    ClassOf<T>().WriteFields(&record, value, resolver);
  }
  static void Copy(const T& from, T& to, const Remap& remap) {
    ClassOf<T>().CopyFields(const_cast<T*>(&from), &to, remap);
  }
};

// An object that is passed by reference goes out as a handle, or as a share of its owner's pointer.
template <class T>
Value ToValue(const T& from) {
  // The order of the tests matters. An Object has to go out as a Ref before the wider test for
  // identity asks it for a shared pointer. A const char* has to count as text before the pointer
  // case, which would send its first character as a number.
  if constexpr (std::derived_from<T, Object>) {
    return Ref<Object>(const_cast<T&>(from));
  } else if constexpr (HasIdentity<T>) {
    return std::shared_ptr<Described>(const_cast<T&>(from).shared_from_this());
  } else if constexpr (std::convertible_to<T, std::string_view>) {
    return std::string_view(from);
  } else if constexpr (std::is_pointer_v<T>) {
    return from ? ToValue(*from) : Value();
  } else {
    return Convert<T>::To(from);
  }
}

template <class T>
T FromValue(const Value& value, const Resolver* resolver = nullptr) {
  // The conversion fills a fresh value, so T needs a default constructor, and a refusal leaves the
  // caller's own variable alone.
  T result{};
  Convert<T>::From(value, result, resolver);
  return result;
}

template <class... Args>
ValueList ToValues(const Args&... args) {
  ValueList values;
  (values.push_back(ToValue(args)), ...);
  return values;
}

template <class T>
void CopyField(const T& from, T& to, const Remap& remap) {
  // Uses Copy wherever T's Convert has one. That covers records, whose stored fields are then
  // copied one by one with their references remapped; a number or a string is simply assigned.
  if constexpr (requires { Convert<T>::Copy(from, to, remap); }) {
    Convert<T>::Copy(from, to, remap);
  } else {
    to = from;
  }
}

// The object that a value holds, which must be a T. Null for nil and for a destroyed object.
template <HasIdentity T>
T* PointerIn(const Value& value) {
  Described* held = value.AsDescribed();
  T* object = dynamic_cast<T*>(held);
  // A null result of the cast alone does not tell nothing from the wrong thing. Only an object of
  // another class is refused.
  if (held && !object) value.Reject(ClassOf<T>().Name());
  return object;
}

template <>
struct Convert<Value> {
  static Value To(const Value& value) { return value; }
  static void From(const Value& value, Value& to, const Resolver*) { to = value; }
};

template <>
struct Convert<bool> {
  static Value To(bool flag) { return flag; }
  static void From(const Value& value, bool& flag, const Resolver*) { flag = value.AsBool(); }
};

template <std::integral T>
struct Convert<T> {
  static Value To(T number) { return static_cast<std::int64_t>(number); }
  static void From(const Value& value, T& number, const Resolver*) {
    // in_range compares by value whatever the signs. For a uint8_t, 256 and -1 are both refused
    // instead of wrapping to 0 and 255.
    if (!std::in_range<T>(value.AsInt())) value.Reject("a whole number within range");
    number = static_cast<T>(value.AsInt());
  }
};

template <std::floating_point T>
struct Convert<T> {
  static Value To(T number) { return static_cast<double>(number); }
  static void From(const Value& value, T& number, const Resolver*) {
    const auto converted = static_cast<T>(value.AsNumber());
    // Checked after the narrowing, because 1e300 is finite as a double but not as a float.
    if (!std::isfinite(converted)) value.Reject("a finite number");
    number = converted;
  }
};

// Numbers are accepted as text.
template <>
struct Convert<std::string> {
  static Value To(const std::string& text) { return text; }
  static void From(const Value& value, std::string& text, const Resolver*);
};

// [x, y] or {x, y} in; {x, y} out.
template <>
struct Convert<Vec2> {
  static Value To(Vec2 vector);
  static void From(const Value& value, Vec2& vector, const Resolver*);
};

// "#rrggbb", "#rrggbbaa" or {r, g, b, a} in; {r, g, b, a} out.
template <>
struct Convert<Color> {
  static Value To(Color color);
  static void From(const Value& value, Color& color, const Resolver*);
};

// The number of an enum's value that is given by name or by number.
std::int64_t ConstantIn(const Value& value, const ClassInfo& type);

template <class T>
requires std::is_enum_v<T>
struct Convert<T> {
  // Goes out as a number, which From accepts again only if the enum's description lists it.
  static Value To(T constant) { return static_cast<std::int64_t>(constant); }
  static void From(const Value& value, T& constant, const Resolver*) {
    constant = static_cast<T>(ConstantIn(value, ClassOf<T>()));
  }
};

template <class T>
struct Convert<std::optional<T>> {
  static Value To(const std::optional<T>& from) { return from ? ToValue(*from) : Value(); }
  static void From(const Value& value, std::optional<T>& to, const Resolver* resolver) {
    // Nil empties the optional without going through T's conversion, which might refuse it.
    to = value.IsNil() ? std::nullopt : std::optional<T>(FromValue<T>(value, resolver));
  }
};

template <class T>
struct Convert<std::vector<T>> {
  static Value To(const std::vector<T>& items) {
    ValueList list;
    for (const T& item : items) list.push_back(ToValue(item));
    return Value(std::move(list));
  }
  static void From(const Value& value, std::vector<T>& to, const Resolver* resolver) {
    // Built apart and moved in at the end, so that a refused item leaves the target as it was.
    std::vector<T> items;
    for (const Value& item : value.AsList()) {
      // The size so far is the index of the item at hand: 2 for the third.
      Within(std::to_string(items.size()), [&] { items.push_back(FromValue<T>(item, resolver)); });
    }
    to = std::move(items);
  }
  static void Copy(const std::vector<T>& from, std::vector<T>& to, const Remap& remap) {
    // Elements that are already there are copied over in place. Going through CopyField makes a
    // list of references follow the copied tree.
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) CopyField(from[i], to[i], remap);
  }
};

// Takes in std::map, std::unordered_map and whatever else names a mapped_type.
template <class T>
requires requires { typename T::mapped_type; }
struct Convert<T> {
  static Value To(const T& entries) {
    ValueMap map;
    for (const auto& [key, item] : entries) map.push_back({ToValue(key), ToValue(item)});
    return Value(std::move(map));
  }
  static void From(const Value& value, T& to, const Resolver* resolver) {
    T entries;
    for (const ValueEntry& entry : value.AsMap()) {
      Within(entry.key.ToString(), [&] {
        // Keys that convert to the same key share one entry, and the later value wins. Keys get no
        // resolver, so names are looked up for the values alone.
        entries[FromValue<typename T::key_type>(entry.key)] =
            FromValue<typename T::mapped_type>(entry.value, resolver);
      });
    }
    to = std::move(entries);
  }
};

template <class T>
struct Convert<Ref<T>> {
  static Value To(Ref<T> ref) { return ToValue(ref.Get()); }
  static void From(const Value& value, Ref<T>& ref, const Resolver* resolver) {
    if (resolver && value.IsString()) {
      // The cast does not check, so it relies on FindObject to return only what Fits accepts.
      ref = static_cast<T&>(resolver->FindObject(value.AsString(), Fits));
    } else {
      ref = PointerIn<T>(value);
    }
  }
  static void Copy(Ref<T> from, Ref<T>& to, const Remap& remap) {
    // An empty reference hands null to remap as well. What comes back has to be null or a T, since
    // nothing checks it here.
    to = static_cast<T*>(remap(from.Get()));
  }

 private:
  static bool Fits(Object& object) { return dynamic_cast<T*>(&object) != nullptr; }
};

template <class T>
requires HasIdentity<std::remove_const_t<T>>
struct Convert<std::shared_ptr<T>> {
  using Mutable = std::remove_const_t<T>;

  static Value To(const std::shared_ptr<T>& shared) {
    // Values hold their objects without const. It is cast away here and comes back with T in From.
    return std::shared_ptr<Described>(std::const_pointer_cast<Mutable>(shared));
  }
  static void From(const Value& value, std::shared_ptr<T>& shared, const Resolver* resolver) {
    // Text stands for an asset only inside a template and only if T is a kind of asset. Otherwise
    // the value has to hold the object itself.
    if (std::derived_from<Mutable, Asset> && resolver && value.IsString()) {
      shared = std::dynamic_pointer_cast<T>(resolver->FindAsset(ClassOf<T>(), value.AsString()));
    } else if (T* object = PointerIn<Mutable>(value)) {
      // A value that holds just a handle has no ownership to share, so it is refused even if the
      // object is a T.
      const auto* owner = std::get_if<std::shared_ptr<Described>>(&value.Held());
      if (!owner) value.Reject("a shared object");
      // Joins the owner's count while pointing at the T. A shared_ptr made from the bare pointer
      // would start a second count and delete the object twice.
      shared = std::shared_ptr<T>(*owner, object);
    } else {
      shared = nullptr;
    }
  }
};

// As the last parameter of a described method: all further arguments. As a result: several results.
struct Varargs : ValueList {};

// How one argument is held while a C++ function is called with values.
template <class Param>
class Argument {
  using Bare = std::remove_cvref_t<Param>;
  using Pointee = std::remove_cv_t<std::remove_pointer_t<Bare>>;
  using Text = std::conditional_t<std::same_as<Bare, std::string_view>, std::string, Bare>;
  using Held = std::conditional_t<HasIdentity<Pointee>, Pointee*, Text>;

 public:
  Argument(std::span<const Value> args, std::size_t index) {
    // The start is clamped because subspan must not begin past the end. With one argument given,
    // index 2 becomes 1, the rest is empty, and the parameter is converted from nil.
    const std::span<const Value> rest = args.subspan(std::min(index, args.size()));
    try {
      Take(rest);
    } catch (const ValueError& error) {
      // Arguments are counted from 1 in messages, so index 0 is reported as argument 1.
      throw error.Below("argument " + std::to_string(index + 1));
    }
  }

  // A string_view or a reference parameter points into held_, so this Argument must outlive the
  // call that it is passed to.
  Param Pass() {
    if constexpr (HasIdentity<Bare>) {
      return *held_;
    } else {
      return held_;
    }
  }

 private:
  void Take(std::span<const Value> rest) {
    const Value first = rest.empty() ? Value() : rest.front();
    if constexpr (std::same_as<Bare, Varargs>) {
      // Takes everything that is left, where the other cases look at the first value alone.
      held_.assign(rest.begin(), rest.end());
    } else if constexpr (HasIdentity<Pointee>) {
      held_ = PointerIn<Pointee>(first);
      // A pointer parameter may be null, for nil or a destroyed object. A reference may not, and
      // Pass dereferences without asking.
      if (!held_ && !std::is_pointer_v<Bare>) first.Reject(ClassOf<Pointee>().Name());
    } else {
      Convert<Held>::From(first, held_, nullptr);
    }
  }

  Held held_{};
};

template <class Call>
ValueList ResultsOf(Call&& call) {
  using Result = decltype(call());
  if constexpr (std::is_void_v<Result>) {
    call();
    return {};
  } else if constexpr (std::same_as<Result, Varargs>) {
    // Varargs already is the list of results, while another type becomes a list of one.
    return call();
  } else {
    return ToValues(call());
  }
}

// Converts the arguments, sets `entered`, and calls `target` with them.
template <class... Params, class Target>
ValueList CallWithValues(Target&& target, std::span<const Value> args, bool& entered) {
  // Types and indexes expand side by side: for (int, bool) this makes Argument<int>(args, 0) and
  // Argument<bool>(args, 1).
  return [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
    // Braces evaluate from left to right, so the first bad argument is the one reported. The tuple
    // lives until the target has returned, which keeps what Pass refers to alive.
    [[maybe_unused]] std::tuple<Argument<Params>...> held{Argument<Params>(args, kIndex)...};
    // Set only when all conversions have succeeded. ClassInfo::Call goes by it to tell arguments
    // that do not fit from an error inside the method.
    entered = true;
    // decltype(auto) keeps a returned reference a reference, so ToValue sees the object itself and
    // not a copy.
    return ResultsOf([&]() -> decltype(auto) { return target(std::get<kIndex>(held).Pass()...); });
  }
  (std::index_sequence_for<Params...>{});
}

Value MakeFunction(std::function<ValueList(const ValueList&)> body);

template <class Result, class... Params>
struct Convert<std::function<Result(Params...)>> {
  using Callback = std::function<Result(Params...)>;

  static Value To(const Callback& callback) {
    // An empty function goes out as nil, and nil comes back as an empty function.
    if (!callback) return {};
    return MakeFunction([callback](const ValueList& args) {
      // Nobody reads this flag, as there is no other overload to turn to.
      bool entered = false;
      return CallWithValues<Params...>(callback, args, entered);
    });
  }
  static void From(const Value& value, Callback& callback, const Resolver*) {
    // Refused now, at the conversion, rather than when the callback is first called.
    if (!value.IsNil() && !value.IsFunction()) value.Reject("a function");
    callback = value.IsNil() ? Callback() : Calling(value);
  }

 private:
  // A function that returns nothing gives the default of the result's type.
  static Callback Calling(const Value& function) {
    // The lambda keeps its own copy of the value, so it does not depend on the one that it was
    // converted from.
    return [function](Params... params) -> Result {
      const ValueList results = function.Call(ToValues(params...));
      if constexpr (!std::is_void_v<Result>) {
        // Results after the first are dropped.
        return results.empty() || results[0].IsNil() ? Result{} : FromValue<Result>(results[0]);
      }
    };
  }
};

}  // namespace moonleaf
