#include "engine/core/Object.h"

#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/ClassInfo.h"

namespace moonleaf {

const ClassInfo& Described::Class() const { return ClassInfo::Of(typeid(*this)); }

#ifdef MOONLEAF_PLAIN_HEAP
void* Object::operator new(std::size_t size) { return ::operator new(size); }
void Object::operator delete(void* memory, std::size_t size) { ::operator delete(memory, size); }
#else
namespace {

// Sizes are rounded up to a grain; larger objects come from the heap as they are. A block is large
// enough to be mapped whole from the system, and its pages are only taken up as objects fill it.
constexpr std::size_t kGrain = 16, kLargest = 1024, kBlock = std::size_t{1} << 20;

// The memory of objects of one rounded size: a list of freed places, then the rest of a block.
struct SizeClass {
  void* freed = nullptr;
  char* next = nullptr;
  char* end = nullptr;
};

// Never destroyed, nor are the blocks: objects die in any order while the process ends.
SizeClass& ClassOf(std::size_t size) {
  static auto& classes = *new std::array<SizeClass, kLargest / kGrain>;
  return classes[(size - 1) / kGrain];
}

}  // namespace

void* Object::operator new(std::size_t size) {
  if (size > kLargest) return ::operator new(size);
  SizeClass& kind = ClassOf(size);
  if (void* place = kind.freed) {
    kind.freed = *static_cast<void**>(place);
    return place;
  }
  const std::size_t rounded = (size + kGrain - 1) / kGrain * kGrain;
  if (kind.end - kind.next < static_cast<std::ptrdiff_t>(rounded)) {
    kind.next = static_cast<char*>(::operator new(kBlock));
    kind.end = kind.next + kBlock;
  }
  return std::exchange(kind.next, kind.next + rounded);
}

void Object::operator delete(void* memory, std::size_t size) {
  if (size > kLargest) return ::operator delete(memory, size);
  SizeClass& kind = ClassOf(size);
  *static_cast<void**>(memory) = kind.freed;
  kind.freed = memory;
}
#endif

struct Object::Table {
  std::vector<Slot> slots;
  std::vector<std::uint32_t> free;
};

// Never destroyed: objects held by statics retire while the process ends.
Object::Table& Object::Slots() {
  static auto& table = *new Table;
  return table;
}

Object::Object() {
  Table& table = Slots();
  if (table.free.empty()) {
    table.free.push_back(static_cast<std::uint32_t>(table.slots.size()));
    table.slots.push_back({nullptr, 1});
    slots_ = table.slots.data();
  }
  const std::uint32_t index = table.free.back();
  table.free.pop_back();
  slots_[index].object = this;
  id_ = {index, slots_[index].generation};
}

void Object::Retire() {
  if (!Alive()) return;
  slots_[id_.index] = {nullptr, id_.generation + 1};
  Slots().free.push_back(id_.index);
}

void Object::ThrowMissing() {
  throw std::logic_error("The object was destroyed, or the reference to it was never set");
}

}  // namespace moonleaf
