// Copies a tree of objects through the descriptions of their components.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace moonleaf {

class TreeCopier {
 public:
  // The copy is outside any scene.
  static std::unique_ptr<SceneObject> Copy(const SceneObject& original);

 private:
  std::unique_ptr<SceneObject> CopyShape(const SceneObject& original);
  void CopyFields() const;

  std::unordered_map<const Object*, Object*> copies_;
  std::vector<Component*> originals_;
};

}  // namespace moonleaf
