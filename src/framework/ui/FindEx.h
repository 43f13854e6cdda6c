// Finds a part of a window by name, however deep it lies.
#pragma once

#include <string_view>

#include "engine/core/ClassInfo.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {

class FindEx {
 public:
  // Each name of "a/b" is searched anywhere below the one before; "." is the start itself. With
  // `check_visible` only active objects count. Null if there is none.
  static SceneObject* FindChild(Ref<SceneObject> start, std::string_view id,
                                bool check_visible = false, bool raise_error = true);

  // That component of the object found.
  template <class T>
  static T* FindChild(Ref<SceneObject> start, std::string_view id, bool check_visible = false,
                      bool raise_error = true) {
    const SceneObject* found = FindChild(start, id, check_visible, raise_error);
    T* component = found ? found->Get<T>() : nullptr;
    if (found && !component && raise_error) ReportLack(*found, ClassOf<T>());
    return component;
  }

  // One name, breadth first: the nearest to the node wins.
  static SceneObject* FindChildDirect(const SceneObject& node, std::string_view id,
                                      bool check_visible = false);

 private:
  static void ReportLack(const SceneObject& node, const ClassInfo& type);
};

}  // namespace moonleaf
