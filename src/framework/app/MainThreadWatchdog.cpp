#include "framework/app/MainThreadWatchdog.h"

#include <condition_variable>
#include <fstream>
#include <thread>

#include "framework/app/AppEngine.h"
#include "framework/log/Log.h"

namespace moonleaf {
namespace {

// Made last, so that at exit it is joined before whatever it uses is destroyed.
std::jthread& Thread() {
  static std::jthread thread;
  return thread;
}

// Such as "S (sleeping)". The state of a process is that of its main thread.
std::string MainThreadState() {
  constexpr std::string_view kLabel = "State:";
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(kLabel)) return std::string(Trim(WithoutPrefix(line, kLabel)));
  }
  return "unknown";
}

void CheckMainThread(std::stop_token stop, std::chrono::milliseconds interval) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  std::condition_variable_any alarm;
  while (!AppEngine::IsApplicationQuit) {
    const std::int64_t steps = Log::TotalFrame;
    if (alarm.wait_for(lock, stop, interval, [&] { return stop.stop_requested(); })) return;
    if (Log::TotalFrame != steps || !AppEngine::IsAppPlaying) continue;
    Guarded([] { Log::LogToFile("moonleaf thread dead,ThreadState:{0}", MainThreadState()); });
  }
}

}  // namespace

void MainThreadWatchdog::Start(std::chrono::milliseconds interval) {
  Thread() = std::jthread(CheckMainThread, interval);
}

void MainThreadWatchdog::Stop() { Thread() = {}; }

}  // namespace moonleaf
