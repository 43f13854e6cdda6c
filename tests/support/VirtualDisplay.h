// An X server in memory, which DISPLAY names for as long as this object lives.
#pragma once

#include <sys/types.h>

#include <string>

namespace moonleaf::test {

class VirtualDisplay {
 public:
  // It has no window manager, and is as large as the game's window, which therefore fills it.
  VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

  // Acts as the user would, by xdotool's commands.
  void Act(const std::string& commands) const;

 private:
  pid_t server_;
};

}  // namespace moonleaf::test
