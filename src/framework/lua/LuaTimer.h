// Repeating timers for the scripts, on game time. When slot i expires, the scripts receive the
// message -i from the network component.
#pragma once

#include <vector>

namespace moonleaf {

class LuaTimer {
 public:
  static constexpr int timerCount = 15;

  // Closes every slot. No timer runs before this has been called.
  static void InitTimer();
  // A period of 0 seconds means five times a second. A slot that is open stays as it is. Both
  // throw for a slot that does not exist.
  static void OpenTimer(int id, int second);
  static void CloseTimer(int id);

  static void Update();

  // For the scripts to look at: the slots' periods (-1 closed) and seconds left, and the game time
  // gathered towards the next tick of each kind.
  static bool IsInited();
  static std::vector<int> Periods();
  static std::vector<int> SecondsLeft();
  static float Gathered();
  static float GatheredShort();
};

}  // namespace moonleaf
