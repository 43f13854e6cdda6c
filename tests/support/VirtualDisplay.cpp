/*
 * Runs Xvfb as a child process and points the environment at it, so SDL must start after the
 * constructor to find this display.
 */
#include "support/VirtualDisplay.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace moonleaf::test {

// The server picks a free display, and writes its number to the pipe once it is ready.
VirtualDisplay::VirtualDisplay() {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("Cannot make a pipe");
  const std::string writeEnd = std::to_string(ends[1]);
  server_ = fork();
  if (server_ < 0) throw std::runtime_error("Cannot start a process");
  if (server_ == 0) {
    // Ends the server even if the test dies before the destructor can run.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "1136x640x24", nullptr);
    // Reached only if execlp fails; _exit skips the exit handlers copied from the parent.
    _exit(1);
  }
  // While this copy stayed open, the read below would never see the end of the pipe if the server
  // died.
  close(ends[1]);
  std::string number;
  for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) number += digit;
  close(ends[0]);
  if (number.empty()) throw std::runtime_error("Xvfb did not start");
  setenv("DISPLAY", (":" + number).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

VirtualDisplay::~VirtualDisplay() {
  kill(server_, SIGTERM);
  waitpid(server_, nullptr, 0);
}

void VirtualDisplay::Act(const std::string& commands) const {
  if (std::system(("xdotool " + commands).c_str()) != 0) {
    throw std::runtime_error("xdotool failed: " + commands);
  }
}

}  // namespace moonleaf::test
