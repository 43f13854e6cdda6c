// Loaded content: a sprite, a clip, a skeleton, a template. Held by shared_ptr, so an asset in use
// outlives the bundle that it came from.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace moonleaf {

class Asset : public Described, public std::enable_shared_from_this<Asset> {
 public:
  explicit Asset(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace moonleaf
