/*
 * Runs the steps of a chain one at a time: Then starts a step at once when none is running and
 * queues it otherwise, and the `next` given to a step starts the one after it. Waits, tasks and
 * thread work go through Await, which makes a step out of a task that the manager hosts. The
 * chain's state has no lock, so `next` belongs on the main thread; a worker only raises a flag,
 * which a task on the main thread polls.
 */
#include "framework/util/ZAsync.h"

#include "engine/core/Time.h"
#include "framework/log/Log.h"
#include "framework/util/ZAsyncManager.h"

namespace moonleaf {
namespace {

TaskHandle StartOnManager(Task task) {
  ZAsyncManager* manager = ZAsyncManager::Instance();
  return manager ? manager->StartTask(std::move(task)) : TaskHandle();
}

// The task runs on its own, so the chain goes on even if it fails.
Task RunThen(Task task, Action next) {
  const TaskHandle running = StartOnManager(std::move(task));
  co_await running;
  next();
}

template <class Awaitable>
Task WaitFor(Awaitable awaitable) {
  co_await awaitable;
}

Task Poll(std::function<bool()> condition, float timeout) {
  // The condition is tested before any time is counted, so one that already holds succeeds even
  // with a timeout of 0.
  for (float waited = 0; !condition();) {
    waited += Time::Delta();
    if (waited > timeout) {
      Log::Error("[ZAsync:When]A WHEN Timeout!!!");
      co_return;
    }
    co_await NextFrame();
  }
}

// The worker and this task share the flag, so it lives until both have let go of it. The first
// test comes a frame later, even if the work is already over.
Task WaitForFlag(std::shared_ptr<std::atomic<bool>> done) {
  do {
    co_await NextFrame();
  } while (!*done);
}

// The task keeps its own copy of the pointer, so the chain lives while it is awaited. A chain that
// has had no step yet does not count as finished.
Task WaitUntilFinished(ZAsync::Chain chain) {
  while (!chain->IsFinished()) co_await NextFrame();
}

}  // namespace

// Other methods call shared_from_this, which throws unless a shared_ptr owns the chain.
ZAsync::Chain ZAsync::Start() { return std::make_shared<ZAsync>(); }

void ZAsync::AddMainThreadCall(Action action) { ZAsyncManager::Queue(std::move(action)); }

bool ZAsync::StopRequested() { return ZAsyncManager::StopRequested(); }

ZAsync::Chain ZAsync::Then(Action action) {
  return Then([action = std::move(action)](const Action& next) {
    Invoke(action);
    next();
  });
}

ZAsync::Chain ZAsync::Then(Step step) {
  if (canNext_) {
    Run(step);
  } else {
    queued_.push_back(std::move(step));
  }
  return shared_from_this();
}

ZAsync::Chain ZAsync::Then(std::function<void(Action next, Action kill)> step) {
  return Then([step = std::move(step)](Action next) {
    step(std::move(next), [] { EngineLog::Error("TODO: kill!"); });
  });
}

ZAsync::Chain ZAsync::When(std::function<bool()> condition, float timeout) {
  return Await([=] { return Poll(condition, timeout); });
}

ZAsync::Chain ZAsync::Thread(Action work) {
  return Thread([work = std::move(work)](const Action& next) {
    Invoke(work);
    next();
  });
}

ZAsync::Chain ZAsync::Thread(Step work) {
  return Await([work = std::move(work)] {
    const auto done = std::make_shared<std::atomic<bool>>();
    // Await has found a manager before it calls this, so the pointer is not null here.
    ZAsyncManager::Instance()->StartWorker([=] { work([done] { *done = true; }); });
    return WaitForFlag(done);
  });
}

ZAsync::Chain ZAsync::RunTask(Task task) {
  // A std::function must be copyable, so the task sits behind a shared_ptr. It is moved out when
  // the step begins, which happens once.
  return Await([held = std::make_shared<Task>(std::move(task))] { return std::move(*held); });
}

ZAsync::Chain ZAsync::RunTask(TaskHandle running) {
  return Await([=] { return WaitFor(running); });
}

ZAsync::Chain ZAsync::WaitForFrames(int count) {
  return Await([=] { return WaitFor(Frames(count)); });
}

ZAsync::Chain ZAsync::WaitForSeconds(float seconds) {
  return Await([=] { return WaitFor(Seconds(seconds)); });
}

ZAsync::Chain ZAsync::WaitForEndOfFrame() {
  return Await([] { return WaitFor(EndOfFrame()); });
}

TaskHandle ZAsync::WaitFinish() { return StartOnManager(WaitUntilFinished(shared_from_this())); }

// `begin` is called when the step's turn comes, so a wait of 2 seconds counts from then, not from
// the adding call.
ZAsync::Chain ZAsync::Await(std::function<Task()> begin) {
  return Then([begin = std::move(begin)](Action next) {
    if (ZAsyncManager::Instance()) StartOnManager(RunThen(begin(), std::move(next)));
  });
}

void ZAsync::Run(const Step& step) {
  canNext_ = false;
  isFinished_ = false;
  // The pointer inside `next` keeps a chain alive that nobody else holds while its step is
  // waiting.
  step([chain = shared_from_this()] { chain->Next(); });
}

void ZAsync::Next() {
  canNext_ = true;
  // This can be true for a moment between two adding calls, when the first step has ended at once;
  // the next Run clears it.
  isFinished_ = queued_.empty();
  if (isFinished_) return;
  // Taken off the queue before it runs, because the step may call `next` at once and come back in
  // here. Queued plain actions nest this way, each running inside the `next` of the one before.
  const Step step = std::move(queued_.front());
  queued_.pop_front();
  Run(step);
}

}  // namespace moonleaf
