/*
 * Measures elapsed time and the change in memory use between two calls with the same key.
 * BeginWatch stores a reading, and EndWatch removes it, compares it with a new one and logs the
 * difference.
 */
#include "framework/log/ZProfiler.h"

#include <chrono>
#include <map>

#include "engine/app/Application.h"
#include "framework/log/Log.h"

namespace moonleaf {
namespace {

using Clock = std::chrono::steady_clock;

// The default initialisers take the measurements, so merely creating a Reading samples memory and
// clock.
struct Reading {
  double kilobytes = static_cast<double>(Application::MemoryInUse()) / 1024;
  Clock::time_point time = Clock::now();
};

std::map<std::string, Reading> starts;

}  // namespace

// Beginning again under a key restarts its watch.
void ZProfiler::BeginWatch(const std::string& key) { starts[key] = {}; }

ZWatchResult ZProfiler::EndWatch(const std::string& key, std::string_view custom) {
  const auto start = starts.extract(key);
  if (!start) {
    Log::Error("Not exist Stopwatch: {0}", key);
    return {};
  }
  const Reading now;
  // Negative when memory was freed: 2048 KB down to 1536 gives -512.
  const ZWatchResult result{static_cast<float>(now.kilobytes - start.mapped().kilobytes),
                            std::chrono::duration<float>(now.time - start.mapped().time).count()};
  Log::LogToFile("[Watcher] {0}, CostTime: {1:F7}s, MemDiff: {2}KB", custom.empty() ? key : custom,
                 result.costTime, result.costMemory);
  return result;
}

}  // namespace moonleaf
