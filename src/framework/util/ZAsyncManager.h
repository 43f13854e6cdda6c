// Hosts the waiting steps of all ZAsync chains, owns their worker threads, and runs the actions
// that they queue for the main thread.
#pragma once

#include <atomic>
#include <list>
#include <thread>

#include "framework/util/ZBehaviour.h"

namespace moonleaf {

class ZAsyncManager : public ZBehaviour {
 public:
  // Made on first use; null once the application has quit.
  static ZAsyncManager* Instance();

  // These two may be called from any thread.
  static void Queue(Action action);
  static bool StopRequested();

  // The thread is asked to stop, and joined, at quit or when the manager is destroyed.
  void StartWorker(Action work);

  void OnQuit() override;

 private:
  struct Worker {
    std::atomic<bool> ended = false;
    std::jthread thread;
  };

  void OnUpdate() override;
  void OnDestroy() override;

  void StopWorkers();

  std::list<Worker> workers_;
};

}  // namespace moonleaf
