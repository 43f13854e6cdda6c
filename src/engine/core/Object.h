// Things that die while others still remember them, and the handle that notices.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace moonleaf {

class ClassInfo;

// The root of every class that scripts and templates handle by identity rather than by value.
class Described {
 public:
  virtual ~Described() = default;

  // The description of the object's own class; it has no name if nobody described that class.
  const ClassInfo& Class() const;
};

struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  bool operator==(const ObjectId&) const = default;
};

// Something that a Ref can point to. Main thread only.
class Object : public Described {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() override { Retire(); }

  // Objects of one size share pages, so that a walk over many of a kind touches few.
  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size);

  ObjectId Id() const { return id_; }
  // False once destroyed; the memory of scene objects and components lasts until the frame's end.
  bool Alive() const { return Find(id_) != nullptr; }

  static Object* Find(ObjectId id) {
    return id.generation != 0 && slots_[id.index].generation == id.generation
               ? slots_[id.index].object
               : nullptr;
  }
  [[noreturn]] static void ThrowMissing();

 protected:
  // Makes every Ref to this object false.
  void Retire();

 private:
  struct Slot {
    Object* object;
    std::uint32_t generation;
  };
  struct Table;

  static Table& Slots();

  static inline Slot* slots_ = nullptr;
  ObjectId id_;
};

// A weak handle: false once its target is destroyed. Following a false one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* target) : id_(target ? target->Id() : ObjectId{}) {}
  template <std::derived_from<T> U>
  Ref(U& target) : id_(target.Id()) {}
  template <class U>
  requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(Ref<U> other) : id_(other.Id()) {}

  ObjectId Id() const { return id_; }
  explicit operator bool() const { return Object::Find(id_) != nullptr; }

  // Null when there is no living target.
  T* Get() const { return static_cast<T*>(Object::Find(id_)); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = Get();
    if (!target) Object::ThrowMissing();
    return target;
  }

  // All false handles are equal.
  bool operator==(const Ref& other) const { return Object::Find(id_) == Object::Find(other.id_); }

 private:
  ObjectId id_;
};

}  // namespace moonleaf
