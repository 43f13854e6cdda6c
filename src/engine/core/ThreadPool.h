// Runs jobs on worker threads, starting them in the order given. Threads are made only when there
// is work for them. An exception ends only its job, and is logged.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace moonleaf {

class ThreadPool {
 public:
  // The pool for the process's background work.
  static ThreadPool& Shared();

  explicit ThreadPool(unsigned maxThreads = std::thread::hardware_concurrency());
  // Waits for the running jobs and drops those that have not started.
  ~ThreadPool();

  void Queue(std::function<void()> job);
  void WaitUntilIdle();

 private:
  void Work(std::stop_token stop);

  const size_t maxThreads_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<std::function<void()>> jobs_;
  size_t unfinished_ = 0;
  std::vector<std::jthread> threads_;
};

}  // namespace moonleaf
