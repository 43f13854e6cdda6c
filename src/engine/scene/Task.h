// Work that spans frames, written as a coroutine:
//
//   Task Door::Close(float delay) {
//     co_await Seconds(delay);
//     co_await SwingShut();  // another task, run to its end; its exception arrives here
//   }
//
// A task does nothing until a component starts it or another task awaits it. Take parameters by
// value, and hold objects by Ref across a wait.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace moonleaf {

class Component;
struct TaskRun;

class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct promise_type {
    // Goes on with the task that awaits this one, if any.
    struct Finish : std::suspend_always {
      std::coroutine_handle<> await_suspend(Coroutine finished) noexcept;
    };

    Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    Finish final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    TaskRun* run = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr error;
  };

  Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  ~Task();

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Coroutine caller);
  void await_resume() const;

 private:
  friend class Tasks;
  friend struct TaskRun;

  explicit Task(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

// A started task. Dropping the handle leaves the task running; awaiting it waits for the end.
class TaskHandle {
 public:
  TaskHandle() = default;

  bool IsRunning() const;
  // A task that stops itself runs on to its next wait.
  void Stop();

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(Task::Coroutine waiter) const;
  void await_resume() const {}

 private:
  friend class Tasks;

  std::weak_ptr<TaskRun> run_;
};

// What the functions below return, to be awaited.
struct [[nodiscard]] Wait {
  enum class Until { Frame, GameTime, UnscaledTime, EndOfFrame };

  Until until;
  double moment;
  std::int64_t firstFrame;

  bool await_ready() const;
  void await_suspend(Task::Coroutine waiter) const;
  void await_resume() const {}
};

Wait Frames(int count);  // none when count <= 0
inline Wait NextFrame() { return Frames(1); }
// Both wait at least one frame.
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);
Wait EndOfFrame();

// What a task can wait for and a callback can bring about. The waiting task goes on inside the
// call to Fire, unless it has been stopped meanwhile; a cue that has fired already is passed at
// once. Copies are the same cue. It has one waiter: a second task that awaits it while the first
// still waits fails there with std::logic_error.
class [[nodiscard]] Cue {
 public:
  void Fire() const;

  bool await_ready() const { return state_->fired; }
  void await_suspend(Task::Coroutine waiter) const;
  void await_resume() const {}

 private:
  struct State {
    bool fired = false;
    std::weak_ptr<TaskRun> waiting;
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

class Tasks {
 public:
  // See Component::StartTask.
  static TaskHandle Start(Component& host, Task task);

  // For the frame loop.
  static void Resume();
  static void ResumeAtEndOfFrame();
};

}  // namespace moonleaf
