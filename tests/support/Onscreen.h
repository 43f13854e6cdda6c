// Finds what a player can see, and tells whether a finger would reach it.
#pragma once

#include <string_view>

namespace moonleaf {
class SceneObject;
}

namespace moonleaf::test {

class Onscreen {
 public:
  // The first active object outside closed windows, or null. Each name of "a/b" is any descendant
  // of the one before.
  static SceneObject* Find(std::string_view path);
  // Whether a touch on its middle lands on it, or on the same button.
  static bool IsTouchable(const SceneObject& target);
};

}  // namespace moonleaf::test
