// Copies a tree of objects through the descriptions of their components.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace moonleaf {

class TreeCopier {
 public:
  // The copy is outside any scene.
  static std::unique_ptr<SceneObject> Copy(const SceneObject& original);

 private:
  std::unique_ptr<SceneObject> CopyShape(const SceneObject& original);
  void CopyFields();

  // From each original to its copy, sorted by the original before the fields are copied.
  using Copied = std::pair<const Object*, Object*>;
  std::vector<Copied> copies_;
  std::vector<Component*> originals_;
};

}  // namespace moonleaf
