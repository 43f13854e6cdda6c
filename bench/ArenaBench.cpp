// The memory that an immortal hero's arena run holds, room after room.
#include "BotRun.h"
#include "Memory.h"

namespace moonleaf::bench {
namespace {

// Every theme and creature has come by then, and caches and pools have filled.
constexpr int kSettled = 50;
constexpr int kRoomsPerLine = 50;

void Run(int rooms) {
  BotRun run("Arena", 1, true);
  double settled = ResidentMegabytes();
  for (int room = BotRun::Room(); !BotRun::IsOver() && BotRun::Room() < rooms;) {
    run.PlayFrame();
    if (BotRun::Room() == room) continue;
    room = BotRun::Room();
    if (room == kSettled) settled = ResidentMegabytes();
    if (room % kRoomsPerLine == 0) fmt::print("room_{}_mb={:.1f}\n", room, ResidentMegabytes());
  }
  fmt::print("rooms={}\nsettled_mb={:.1f}\npeak_mb={:.1f}\n", BotRun::Room(), settled,
             PeakMegabytes());
  fmt::print("growth_mb={:.1f}\n", ResidentMegabytes() - settled);
}

const Benchmark kArena("arena", 200, Run);

}  // namespace
}  // namespace moonleaf::bench
