// The Java helper that reads the application package, whose files are no plain files. Paths are
// relative to the package's asset folder. On the desktop the content folder stands in for it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Bytes.h"

namespace moonleaf {

class AndroidAssets {
 public:
  static std::unique_ptr<AndroidAssets> helper;  // null when the Java class cannot be bound

  virtual ~AndroidAssets() = default;

  virtual std::string PackagePath() const = 0;
  virtual bool isAssetExists(const std::string& path) const = 0;
  virtual std::optional<Bytes> getAssetBytes(const std::string& path) const = 0;
};

}  // namespace moonleaf
