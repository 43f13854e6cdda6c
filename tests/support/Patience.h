// Runs the game while it waits for a real server.
#pragma once

#include <chrono>
#include <thread>

#include "engine/app/Frame.h"

namespace moonleaf::test {

// Game time passes no faster than real time, so the game's time-outs leave the server its due.
// Only the test runner's own time limit ends a wait in vain.
template <class Condition>
void RunPatientlyUntil(Condition condition) {
  while (!condition()) {
    RunFrame(0.001);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace moonleaf::test
