#include "engine/core/Object.h"

#include <stdexcept>
#include <vector>

#include "engine/core/ClassInfo.h"

namespace moonleaf {

const ClassInfo& Described::Class() const { return ClassInfo::Of(typeid(*this)); }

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
