#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace talvocar::backend {

/// Threads that run jobs in the order given. Jobs still waiting when it is destroyed are dropped; running ones end
/// first.
class WorkerPool {
 public:
  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void Add(std::function<void()> job);

 private:
  /// A thread of the pool. A job is handed to it only while it waits, and it alone is woken for it, so that no other
  /// thread wakes to find nothing and the threads do not queue on one lock as they wake.
  struct Worker {
    std::function<void()> handed;  ///< Empty until a job is handed to it; guarded by the pool's mutex.
    std::condition_variable woken;
    std::jthread thread;  // last, so that it ends before what it uses goes
  };

  /// Runs the jobs that wait, and those handed to it while idle, until the pool stops.
  void Work(Worker& worker);

  std::mutex mutex_;
  std::deque<std::function<void()>> jobs_;  ///< Only while no worker is idle.
  /// The one that became idle last is woken first: it is the likeliest to be still in the caches.
  std::vector<Worker*> idle_;
  bool stopping_ = false;
  std::vector<std::unique_ptr<Worker>> workers_;
};

}  // namespace talvocar::backend
