// The memory that an immortal hero's arena run holds, room after room.
#include "BotRun.h"
#include "Memory.h"

namespace moonleaf::bench {
namespace {

// Caches and pools have filled by then.
constexpr int kSettled = 10;

void Run(int rooms) {
  BotRun run("Arena", 1, true);
  double settled = ResidentMegabytes();
  for (int room = BotRun::Room(); !BotRun::IsOver() && BotRun::Room() < rooms;) {
    run.PlayFrame();
    if (BotRun::Room() == room) continue;
    room = BotRun::Room();
    if (room == kSettled) settled = ResidentMegabytes();
  }
  fmt::print("rooms={}\nsettled_mb={:.1f}\npeak_mb={:.1f}\n", BotRun::Room(), settled,
             PeakMegabytes());
  fmt::print("growth_mb={:.1f}\n", ResidentMegabytes() - settled);
}

const Benchmark kArena("arena", 200, Run);

}  // namespace
}  // namespace moonleaf::bench
