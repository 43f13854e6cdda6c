/*
 * Makes the one manager on demand and joins the threads: OnUpdate runs the actions queued for the
 * main thread, and StartWorker gives work a thread with a stop token. Quitting and destruction
 * both end in StopWorkers.
 */
#include "framework/util/ZAsyncManager.h"

#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "framework/util/ActionQueue.h"
#include "framework/util/MainThreadCall.h"

namespace moonleaf {
namespace {

Ref<ZAsyncManager> instance;
// Set when a worker starts, so StopRequested answers for the calling thread. Elsewhere the token
// is empty and the answer is false.
thread_local std::stop_token stopToken;

// Never destroyed: other threads may still add while the process ends.
ActionQueue& MainThreadCallbacks() {
  static auto& queue = *new ActionQueue;
  return queue;
}

}  // namespace

ZAsyncManager* ZAsyncManager::Instance() {
  if (IsApplicationQuited() || Application::IsQuitting()) return nullptr;
  if (!instance) instance = SceneObject::Create("[AsyncManager]").Add<ZAsyncManager>();
  return instance.Get();
}

void ZAsyncManager::Queue(Action action) {
  MainThreadCallbacks().Add(std::move(action));
  // Only the main thread can make the manager that will run it.
  if (Application::IsMainThread()) {
    Instance();
  } else {
    MainThreadCall::AddCall(Instance);
  }
}

bool ZAsyncManager::StopRequested() { return stopToken.stop_requested(); }

void ZAsyncManager::StartWorker(Action work) {
  // The thread keeps a reference to its entry, which a list leaves in place while others come and
  // go.
  Worker& worker = workers_.emplace_back();
  worker.thread = std::jthread([&worker, work = std::move(work)](std::stop_token stop) {
    stopToken = std::move(stop);
    Guarded(work);
    // Comes last, because OnUpdate may now erase the entry, and that joins the thread.
    worker.ended = true;
  });
}

void ZAsyncManager::OnUpdate() {
  MainThreadCallbacks().Run();
  workers_.remove_if([](const Worker& worker) { return worker.ended.load(); });
}

void ZAsyncManager::OnQuit() {
  ZBehaviour::OnQuit();
  StopWorkers();
}

void ZAsyncManager::OnDestroy() {
  ZBehaviour::OnDestroy();
  StopWorkers();
}

void ZAsyncManager::StopWorkers() {
  StopAllTasks();
  // Every worker is asked before clearing joins the first, so they wind down side by side.
  for (Worker& worker : workers_) worker.thread.request_stop();
  workers_.clear();
}

}  // namespace moonleaf
