// Small helpers for lists, and a pool of plain objects.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/core/Signal.h"

namespace moonleaf {

// Copies the matches in their order; the source list stays as it is, and no match gives an empty
// vector.
template <class T, class Predicate>
std::vector<T> ToFindAll(const std::vector<T>& list, Predicate predicate) {
  std::vector<T> found;
  std::ranges::copy_if(list, std::back_inserter(found), predicate);
  return found;
}

// Compares with == from the front, and std::begin lets it take plain arrays as well as containers.
template <class Sequence, class T>
bool ZContains(const Sequence& sequence, const T& value) {
  return std::find(std::begin(sequence), std::end(sequence), value) != std::end(sequence);
}

template <class T>
class ObjectPool {
 public:
  using Callback = std::function<void(T&)>;

  explicit ObjectPool(Callback onGet = {}, Callback onRelease = {})
      : onGet_(std::move(onGet)), onRelease_(std::move(onRelease)) {}

  // The element released last, or a new one.
  std::shared_ptr<T> Get() {
    // A new element takes the same way out as an idle one, so onGet_ runs for both.
    if (idle_.empty()) {
      idle_.push_back(std::make_shared<T>());
      ++countAll_;
    }
    std::shared_ptr<T> element = std::move(idle_.back());
    idle_.pop_back();
    Invoke(onGet_, *element);
    return element;
  }

  void Release(std::shared_ptr<T> element) {
    if (!idle_.empty() && idle_.back() == element) {
      EngineLog::Error(
          "Internal error. Trying to destroy object that is already released to pool.");
    }
    // Runs before the element goes back on the list, so the callback sees it while it is still
    // out. The element must not be null.
    Invoke(onRelease_, *element);
    idle_.push_back(std::move(element));
  }

  // Elements ever made.
  int CountAll() const { return countAll_; }

 private:
  Callback onGet_;
  Callback onRelease_;
  std::vector<std::shared_ptr<T>> idle_;
  int countAll_ = 0;
};

}  // namespace moonleaf
