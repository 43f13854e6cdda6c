/*
 * Queue adds a job and perhaps a thread, and each thread loops in Work until it is told to stop.
 * One mutex guards the jobs, the count and the threads.
 */
#include "engine/core/ThreadPool.h"

#include <algorithm>
#include <utility>

#include "engine/core/EngineLog.h"

namespace moonleaf {

ThreadPool& ThreadPool::Shared() {
  // Its jobs mostly wait for the disk or the network, so their number need not follow the cores.
  static ThreadPool pool(8);
  return pool;
}

ThreadPool::ThreadPool(unsigned maxThreads) : maxThreads_(std::max(1u, maxThreads)) {}

ThreadPool::~ThreadPool() {
  const std::scoped_lock lock(mutex_);
  // With no jobs left, a stopped worker's wait returns false. The threads are declared last, so
  // they are joined before the mutex and the queue go.
  jobs_.clear();
  for (std::jthread& thread : threads_) thread.request_stop();
}

void ThreadPool::Queue(std::function<void()> job) {
  const std::scoped_lock lock(mutex_);
  jobs_.push_back(std::move(job));
  // Counts queued and running jobs, so an idle thread is reused before another is made.
  if (threads_.size() < std::min(++unfinished_, maxThreads_)) {
    threads_.emplace_back([this](std::stop_token stop) { Work(stop); });
  }
  changed_.notify_all();
}

void ThreadPool::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return unfinished_ == 0; });
}

void ThreadPool::Work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    // The exchange destroys the job and its captures while the mutex is free.
    Guarded(std::exchange(job, nullptr));
    lock.lock();
    if (--unfinished_ == 0) changed_.notify_all();
  }
}

}  // namespace moonleaf
