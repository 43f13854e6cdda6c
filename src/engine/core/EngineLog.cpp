/*
 * Passes each line to the registered listeners under one process-wide lock, in the order they
 * registered.
 */
#include "engine/core/EngineLog.h"

#include <memory>
#include <mutex>
#include <vector>

namespace moonleaf {
namespace {

struct Entry {
  int id;
  EngineLog::Listener listener;
  bool busy = false;
};

struct Listeners {
  // Recursive, because a listener may write, listen or stop listening from within its own call.
  std::recursive_mutex mutex;
  std::vector<std::shared_ptr<Entry>> entries;
  int lastId = 0;
};

// Never destroyed: threads and destructors of statics still write while the process ends.
Listeners& All() {
  static auto& listeners = *new Listeners;
  return listeners;
}

}  // namespace

void EngineLog::Write(LogType type, std::string_view text) {
  const std::scoped_lock lock(All().mutex);
  // The copy keeps the loop and the entries valid when a listener changes the list. One removed
  // midway still gets this line.
  for (const auto& entry : std::vector(All().entries)) {
    if (entry->busy) continue;
    entry->busy = true;
    // Still marked busy if it throws, so the logged exception skips it and cannot loop.
    Guarded([&] { entry->listener(type, text); });
    entry->busy = false;
  }
}

int EngineLog::Listen(Listener listener) {
  const std::scoped_lock lock(All().mutex);
  All().entries.push_back(std::make_shared<Entry>(++All().lastId, std::move(listener)));
  return All().lastId;
}

void EngineLog::StopListening(int id) {
  const std::scoped_lock lock(All().mutex);
  std::erase_if(All().entries, [id](const auto& entry) { return entry->id == id; });
}

}  // namespace moonleaf
