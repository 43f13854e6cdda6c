// Reads the window's events: keyboard, gamepads, mouse and fingers go to Input, and what concerns
// the window itself goes to the caller.
#pragma once

#include <optional>

namespace moonleaf {

class Devices {
 public:
  struct WindowNews {
    bool closed = false;
    std::optional<bool> focused;
  };

  // Needs an open window.
  static void Open();
  static WindowNews Poll();
};

}  // namespace moonleaf
