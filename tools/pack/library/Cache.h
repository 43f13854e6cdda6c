// Keeps what is slow to make, under a digest of what it is made from. Any thread may use it.
#pragma once

#include <atomic>
#include <functional>

#include "engine/core/Files.h"

namespace moonleaf::pack {

class Cache {
 public:
  explicit Cache(Path folder) : folder_(std::move(folder)) {}

  Bytes Get(const std::string& digest, const std::function<Bytes()>& make);
  int Misses() const { return misses_; }
  // Deletes what nobody has asked for in a week.
  void Prune() const;

 private:
  Path folder_;
  std::atomic<int> misses_ = 0;
};

}  // namespace moonleaf::pack
