// An asynchronous load, to be polled. Loads are short, since pictures and sounds are decoded only
// when used, so it is carried out by the first poll in a later frame. Unlike a thread's, its end
// then falls in the same frame in every run.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Time.h"

namespace moonleaf {

template <class T>
class LoadRequest {
 public:
  explicit LoadRequest(std::function<std::shared_ptr<T>()> load) : load_(std::move(load)) {}

  bool IsDone() {
    if (load_ && Time::FrameCount() > startFrame_) result_ = std::exchange(load_, nullptr)();
    return !load_;
  }
  float Progress() const { return load_ ? 0 : 1; }
  // Null until it is done, and when it has failed.
  const std::shared_ptr<T>& Result() const { return result_; }

 private:
  std::function<std::shared_ptr<T>()> load_;
  std::int64_t startFrame_ = Time::FrameCount();
  std::shared_ptr<T> result_;
};

}  // namespace moonleaf
