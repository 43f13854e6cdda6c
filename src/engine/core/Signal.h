// Callbacks that may do anything while they run: clear themselves, add others, destroy their owner.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EngineLog.h"
#include "engine/core/Object.h"

namespace moonleaf {

using Action = std::function<void()>;

// Runs a callback if it is set. It runs as a copy, so it may replace the original.
template <class... Params, class... Args>
void Invoke(std::function<void(Params...)> callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

// Listeners run in the order added; those added during a round wait for the next. An exception ends
// only the listener that it arose in. Raising a signal allocates nothing.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() { Clear(); }

  // Returns an id for Disconnect, never 0.
  int Connect(Listener listener) { return Add({}, std::move(listener)); }
  // The listener is dropped when its owner is destroyed.
  int Connect(const Object& owner, Listener listener) {
    return Add(owner.Id(), std::move(listener));
  }

  void Disconnect(int id) {
    if (!slots_) return;
    for (const auto& slot : *slots_) slot->connected &= slot->id != id;
  }

  void Clear() {
    if (!slots_) return;
    for (const auto& slot : *slots_) slot->connected = false;
    slots_.reset();
  }

  void operator()(Args... args) const {
    const auto slots = slots_;
    if (!slots) return;
    for (const auto& slot : *slots) {
      if (slot->Listens()) Guarded([&] { slot->listener(args...); });
    }
  }

 private:
  struct Slot {
    int id;
    ObjectId owner;
    Listener listener;
    bool connected = true;

    bool Listens() const { return connected && (owner == ObjectId{} || Object::Find(owner)); }
  };
  using Slots = std::vector<std::shared_ptr<Slot>>;

  // The list is replaced, never changed, because a round may be walking it.
  int Add(ObjectId owner, Listener listener) {
    auto slots = slots_ ? std::make_shared<Slots>(*slots_) : std::make_shared<Slots>();
    std::erase_if(*slots, [](const auto& slot) { return !slot->Listens(); });
    if (listener) slots->push_back(std::make_shared<Slot>(++lastId_, owner, std::move(listener)));
    slots_ = std::move(slots);
    return lastId_;
  }

  std::shared_ptr<const Slots> slots_;
  int lastId_ = 0;
};

}  // namespace moonleaf
