// Runs the game while it waits for a real server.
#pragma once

#include <chrono>
#include <thread>

#include "engine/app/Frame.h"

namespace moonleaf::test {

// One frame, of no more game time than passes in real time.
inline void RunPatientFrame() {
  RunFrame(0.001);
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Game time passes no faster than real time, so the game's time-outs leave the server its due.
// Only the test runner's own time limit ends a wait in vain.
template <class Condition>
void RunPatientlyUntil(Condition condition) {
  while (!condition()) RunPatientFrame();
}

// For a wait that a fault could make endless: false once the limit of real time has passed.
template <class Condition>
[[nodiscard]] bool RunPatientlyFor(std::chrono::seconds limit, Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    RunPatientFrame();
  }
  return true;
}

}  // namespace moonleaf::test
