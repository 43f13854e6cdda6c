// The bot's whole run of chapter 3, or its first N rooms: the game's own time per frame, and how
// long the frames around each change of room take.
#include <algorithm>
#include <numeric>
#include <vector>

#include "BotRun.h"
#include "Memory.h"

namespace moonleaf::bench {
namespace {

constexpr int kChapter = 3;
// Frames either side of a change of room: the new map loads 0.5 s after the portal.
constexpr int kAroundChange = 40;

struct Timings {
  std::vector<double> frames;        // milliseconds
  std::vector<std::size_t> changes;  // indexes of the frames that began a room
};

Timings Play(int rooms) {
  BotRun run("Chapter", kChapter);
  Timings timings{{}, {0}};
  int room = BotRun::Room();
  for (int played = 0; !BotRun::IsOver() && played < rooms;) {
    timings.frames.push_back(run.PlayFrame() / 1000);
    if (BotRun::Room() == room) continue;
    room = BotRun::Room();
    timings.changes.push_back(timings.frames.size() - 1);
    ++played;
  }
  return timings;
}

double WorstChange(const Timings& timings) {
  double worst = 0;
  for (const std::size_t change : timings.changes) {
    const auto from = timings.frames.begin() + std::max<std::ptrdiff_t>(0, change - kAroundChange);
    const auto to =
        timings.frames.begin() + std::min(timings.frames.size(), change + kAroundChange);
    worst = std::max(worst, *std::max_element(from, to));
  }
  return worst;
}

void Run(int rooms) {
  const Timings timings = Play(rooms);
  std::vector<double> sorted = timings.frames;
  std::ranges::sort(sorted);
  const double total = std::accumulate(sorted.begin(), sorted.end(), 0.0);
  fmt::print("frames={}\nrooms={}\n", sorted.size(), timings.changes.size());
  fmt::print("p999_ms={:.3f}\nworst_ms={:.3f}\n", sorted[sorted.size() * 999 / 1000],
             sorted.back());
  fmt::print("room_change_ms={:.3f}\npeak_mb={:.1f}\n", WorstChange(timings), PeakMegabytes());
  fmt::print("mean_ms={:.4f}\n", total / static_cast<double>(sorted.size()));
}

const Benchmark kFrame("frame", 100, Run);

}  // namespace
}  // namespace moonleaf::bench
