/*
 * Runs coroutines on behalf of a component. Start resumes a task at once and lists its run only if
 * it is still going afterwards; from then on Resume and ResumeAtEndOfFrame go through the list and
 * resume the runs whose wait is over. A wait writes itself and the suspended coroutine into the
 * run, which is how the next resume knows where to go on. Ended runs leave the list only in
 * ResumeAtEndOfFrame.
 */
#include "engine/scene/Task.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace moonleaf {

// A started task together with the tasks that it awaits; only the innermost is ever resumed.
struct TaskRun : std::enable_shared_from_this<TaskRun> {
  TaskRun(Component& on, Task started)
      : task(std::move(started)), innermost(task.coroutine_), host(on), epoch(on.TaskEpoch()) {}

  bool IsRunning() const {
    // A new epoch on the host ends all its earlier tasks at once, without a search through the
    // list.
    return !stopped && !task.coroutine_.done() && host && host->TaskEpoch() == epoch;
  }

  void Resume() {
    innermost.resume();
    // Nobody awaits the outermost task, so the exception it stored is brought out here.
    if (task.coroutine_.done()) Guarded([this] { task.await_resume(); });
  }

  Task task;
  std::coroutine_handle<> innermost;
  Ref<Component> host;
  unsigned epoch;
  bool stopped = false;
  Wait wait{};
  TaskHandle awaited;
};

namespace {

// Frame lengths do not add up exactly; sixty of them must still make a second.
constexpr double kTolerance = 1e-6;

// Never destroyed: the locals of waiting tasks may refer to statics that have already gone.
std::vector<std::shared_ptr<TaskRun>>& Runs() {
  static auto& runs = *new std::vector<std::shared_ptr<TaskRun>>;
  return runs;
}

bool IsDue(const TaskRun& run, bool endOfFrame) {
  const Wait& wait = run.wait;
  if (endOfFrame != (wait.until == Wait::Until::EndOfFrame)) return false;
  if (Time::FrameCount() < wait.firstFrame || run.awaited.IsRunning()) return false;
  if (wait.until == Wait::Until::GameTime) return Time::Now() + kTolerance >= wait.moment;
  if (wait.until == Wait::Until::UnscaledTime) {
    return Time::UnscaledNow() + kTolerance >= wait.moment;
  }
  return true;
}

void ResumeDue(bool endOfFrame) {
  // The count is fixed beforehand, so tasks started meanwhile wait for a later call. The list may
  // move as it grows, but the run itself stays in place.
  for (std::size_t i = 0, count = Runs().size(); i < count; ++i) {
    TaskRun& run = *Runs()[i];
    if (IsDue(run, endOfFrame) && run.IsRunning()) run.Resume();
  }
}

// The ended runs die after the list is whole again, since their destructors may start tasks.
void DropEnded() {
  std::vector<std::shared_ptr<TaskRun>> ended;
  for (auto& run : Runs()) {
    if (!run->IsRunning()) ended.push_back(std::move(run));
  }
  std::erase(Runs(), nullptr);
}

}  // namespace

std::coroutine_handle<> Task::promise_type::Finish::await_suspend(Coroutine finished) noexcept {
  const std::coroutine_handle<> next = finished.promise().caller;
  // The awaiting task goes on directly, without another level of stack. If there is none, the
  // no-op handle returns control to whoever resumed the run.
  return next ? next : std::noop_coroutine();
}

Task::~Task() {
  if (coroutine_) coroutine_.destroy();
}

std::coroutine_handle<> Task::await_suspend(Coroutine caller) {
  coroutine_.promise().run = caller.promise().run;
  coroutine_.promise().caller = caller;
  return coroutine_;
}

void Task::await_resume() const {
  if (coroutine_.promise().error) std::rethrow_exception(coroutine_.promise().error);
}

bool TaskHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && run->IsRunning();
}

void TaskHandle::Stop() {
  if (const auto run = run_.lock()) run->stopped = true;
}

void TaskHandle::await_suspend(Task::Coroutine waiter) const {
  // Frames(0) is already due by its frame number, so only `awaited` holds the waiter back. It has
  // to be set second, because the wait's own await_suspend clears it.
  Frames(0).await_suspend(waiter);
  waiter.promise().run->awaited = *this;
}

bool Wait::await_ready() const { return until == Until::Frame && firstFrame <= Time::FrameCount(); }

void Wait::await_suspend(Task::Coroutine waiter) const {
  TaskRun& run = *waiter.promise().run;
  run.innermost = waiter;
  run.wait = *this;
  run.awaited = {};
}

Wait Frames(int count) { return {Wait::Until::Frame, 0, Time::FrameCount() + count}; }

Wait Seconds(float seconds) {
  return {Wait::Until::GameTime, Time::Now() + seconds, Time::FrameCount() + 1};
}

Wait UnscaledSeconds(float seconds) {
  return {Wait::Until::UnscaledTime, Time::UnscaledNow() + seconds, Time::FrameCount() + 1};
}

Wait EndOfFrame() { return {Wait::Until::EndOfFrame, 0, 0}; }

void Cue::Fire() const {
  state_->fired = true;
  // The waiter is taken out before it resumes, so a Fire from inside the resumed task does not
  // resume it again.
  const std::shared_ptr<TaskRun> run = std::exchange(state_->waiting, {}).lock();
  if (run && run->IsRunning()) run->Resume();
}

// No frame comes due for it: only the cue goes on with it.
void Cue::await_suspend(Task::Coroutine waiter) const {
  const std::shared_ptr<TaskRun> waiting = state_->waiting.lock();
  if (waiting && waiting->IsRunning()) {
    throw std::logic_error("A cue has one waiter, and another task is waiting for it");
  }
  TaskRun& run = *waiter.promise().run;
  run.innermost = waiter;
  run.wait = {Wait::Until::Frame, 0, std::numeric_limits<std::int64_t>::max()};
  run.awaited = {};
  state_->waiting = run.weak_from_this();
}

TaskHandle Tasks::Start(Component& host, Task task) {
  const auto run = std::make_shared<TaskRun>(host, std::move(task));
  // Set before the first resume, since each wait reaches the run through this pointer. The run
  // owns the task, so it outlives the coroutine.
  run->task.coroutine_.promise().run = run.get();
  run->Resume();
  if (run->IsRunning()) Runs().push_back(run);
  TaskHandle handle;
  handle.run_ = run;
  return handle;
}

void Tasks::Resume() { ResumeDue(false); }

void Tasks::ResumeAtEndOfFrame() {
  ResumeDue(true);
  DropEnded();
}

}  // namespace moonleaf
