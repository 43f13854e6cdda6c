// A chain of steps that run one after another on the main thread:
//
//   ZAsync::Start()->Thread(Unpack)->WaitForFrames(1)->Then(ShowResult);
//
// A step added to an idle chain starts inside the adding call. A chain lives for as long as it is
// held or has a step waiting. Once the application has quit, waiting steps never end.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/core/Signal.h"
#include "engine/scene/Task.h"

namespace moonleaf {

class ZAsync : public Described, public std::enable_shared_from_this<ZAsync> {
 public:
  using Chain = std::shared_ptr<ZAsync>;
  // Calls `next` exactly once, when it is done.
  using Step = std::function<void(Action next)>;

  static Chain Start();
  static Chain Start(Action action) { return Start()->Then(std::move(action)); }
  static Chain Start(Step step) { return Start()->Then(std::move(step)); }

  // From any thread; the action runs on the main one, in the next frame.
  static void AddMainThreadCall(Action action);

  Chain Then(Action action);
  Chain Then(Step step);
  // `kill` only logs an error; the chain goes on waiting for `next`.
  Chain Then(std::function<void(Action next, Action kill)> step);

  // Tests once a frame. After `timeout` seconds of game time it logs an error and goes on.
  Chain When(std::function<bool()> condition, float timeout);
  Chain Until(std::function<bool()> condition, float timeout) {
    return When(std::move(condition), timeout);
  }

  // Runs the work on a thread of its own. Quitting waits for that thread, so long work must watch
  // StopRequested. Work that throws leaves the chain waiting.
  Chain Thread(Action work);
  Chain Thread(Step work);
  template <class Work, class Param>
  Chain Thread(Work work, Param param) {
    return Thread([=](Action next) { work(param, std::move(next)); });
  }
  // For the work of a Thread step: whether it should give up.
  static bool StopRequested();

  Chain RunTask(Task task);
  Chain RunTask(TaskHandle running);
  Chain WaitForFrames(int count);
  Chain WaitForSeconds(float seconds);
  Chain WaitForEndOfFrame();

  // No step is running or queued, and at least one has run.
  bool IsFinished() const { return isFinished_; }
  // Await this to wait for IsFinished.
  TaskHandle WaitFinish();

 private:
  // A step that ends with the task that `begin` makes when its turn has come.
  Chain Await(std::function<Task()> begin);
  void Run(const Step& step);
  void Next();

  std::deque<Step> queued_;
  bool canNext_ = true;
  bool isFinished_ = false;
};

}  // namespace moonleaf
