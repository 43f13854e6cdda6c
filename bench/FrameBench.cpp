// The bot's whole run of chapter 3, or its first N rooms: the game's own time per frame, and how
// long the frames around each change of room take.
#include <algorithm>
#include <numeric>
#include <span>
#include <vector>

#include "BotRun.h"
#include "Memory.h"

namespace moonleaf::bench {
namespace {

constexpr int kChapter = 3;
// Frames either side of a change of room: the new map loads 0.5 s after the portal.
constexpr std::size_t kAroundChange = 40;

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

// Frames away from the changes of room, whose loading has a mark of its own.
std::vector<double> PlayingFrames(const Timings& timings) {
  std::vector<bool> isChanging(timings.frames.size());
  for (const std::size_t change : timings.changes) {
    const std::size_t from = change < kAroundChange ? 0 : change - kAroundChange;
    const std::size_t to = std::min(timings.frames.size(), change + kAroundChange + 1);
    std::fill(isChanging.begin() + from, isChanging.begin() + to, true);
  }
  std::vector<double> playing;
  for (std::size_t i = 0; i < timings.frames.size(); ++i) {
    if (!isChanging[i]) playing.push_back(timings.frames[i]);
  }
  return playing;
}

double P999(std::vector<double> frames) {
  std::ranges::sort(frames);
  return frames.empty() ? 0 : frames[frames.size() * 999 / 1000];
}

double WorstChange(const Timings& timings) {
  double worst = 0;
  for (const std::size_t change : timings.changes) {
    const std::size_t from = change < kAroundChange ? 0 : change - kAroundChange;
    const std::size_t to = std::min(timings.frames.size(), change + kAroundChange + 1);
    for (std::size_t i = from; i < to; ++i) worst = std::max(worst, timings.frames[i]);
  }
  return worst;
}

// The frames that decide the 99.9 % mark and those above it, slowest first: where to look.
void PrintSlowest(const Timings& timings) {
  const std::vector<double>& frames = timings.frames;
  std::vector<std::size_t> order(frames.size());
  std::iota(order.begin(), order.end(), 0);
  const std::size_t count = std::min(frames.size(), frames.size() / 1000 + 1);
  std::ranges::partial_sort(order, order.begin() + count,
                            [&](std::size_t a, std::size_t b) { return frames[a] > frames[b]; });
  for (const std::size_t frame : std::span(order).first(count)) {
    const auto room = std::ranges::upper_bound(timings.changes, frame) - 1;
    fmt::print("slow_frame={} room={} frame_in_room={} ms={:.3f}\n", frame,
               room - timings.changes.begin(), frame - *room, frames[frame]);
  }
}

void Run(int rooms) {
  const Timings timings = Play(rooms);
  const std::vector<double>& frames = timings.frames;
  const double total = std::accumulate(frames.begin(), frames.end(), 0.0);
  PrintSlowest(timings);
  fmt::print("frames={}\nrooms={}\n", frames.size(), timings.changes.size());
  fmt::print("p999_ms={:.3f}\np999_between_rooms_ms={:.3f}\nworst_ms={:.3f}\n", P999(frames),
             P999(PlayingFrames(timings)), std::ranges::max(frames));
  fmt::print("room_change_ms={:.3f}\npeak_mb={:.1f}\n", WorstChange(timings), PeakMegabytes());
  fmt::print("mean_ms={:.4f}\n", total / static_cast<double>(frames.size()));
}

const Benchmark kFrame("frame", 100, Run);

}  // namespace
}  // namespace moonleaf::bench
