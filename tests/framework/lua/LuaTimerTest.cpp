/*
 * Opens timer slots and counts their expiries, which travel as network messages whose type is the
 * negated slot number. Slots run from 0 to 14 and follow scaled game time.
 */
#include "framework/lua/LuaTimer.h"

#include <gmock/gmock.h>

#include "engine/script/LuaState.h"
#include "framework/net/Network.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

namespace moonleaf {
namespace {

using testing::ElementsAre;
using testing::Pair;

// LuaTimer queues the expiries and the network delivers them, so the network is updated second to
// count them in the same frame.
std::map<int, int> ExpiriesWithin(int sixteenths) {
  std::map<int, int> expiries;
  Network::Instance->SetOnReceivedCallback([&](int type, const Bytes&) { ++expiries[type]; });
  for (int i = 0; i < sixteenths; ++i) {
    RunFrame(1.0 / 16);
    LuaTimer::Update();
    Network::Instance->Update();
  }
  return expiries;
}

TEST(LuaTimer, FiresEachSlotAtItsOwnPace) {
  LuaTimer::InitTimer();
  LuaTimer::OpenTimer(0, 1);
  LuaTimer::OpenTimer(14, 3);
  LuaTimer::OpenTimer(14, 1);
  LuaTimer::OpenTimer(5, 0);
  EXPECT_EQ(test::CountLogged("Timer id: 14 is opened"), 1);
  // Slot 14 fires once in five seconds because its second opening, with 1, was ignored. An
  // interval of 0 gives 25 expiries, about one every 0.2 seconds, not one per frame.
  EXPECT_THAT(ExpiriesWithin(5 * 16 + 1), ElementsAre(Pair(-14, 1), Pair(-5, 25), Pair(0, 5)));

  LuaTimer::CloseTimer(5);
  LuaTimer::CloseTimer(14);
  LuaTimer::OpenTimer(14, 2);
  // Lua counts from 1, so slot 14 is at index 15 and the closed slot 5 at index 6.
  LuaState().Run(
      "assert(LuaTimer.timerId[15] == 2 and LuaTimer.timerTime[15] == 2 and "
      "LuaTimer.timerId[6] == -1 and LuaTimer.inited)",
      "Slots");
  EXPECT_THAT(ExpiriesWithin(16), ElementsAre(Pair(0, 1)));
  Time::SetScale(0);
  EXPECT_THAT(ExpiriesWithin(32), ElementsAre());
  EXPECT_THROW(LuaTimer::OpenTimer(15, 1), std::out_of_range);
}

}  // namespace
}  // namespace moonleaf
