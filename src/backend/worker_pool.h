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
  /// A thread of the pool. Each waits on a condition of its own, so that a job wakes one idle worker alone, and no
  /// other wakes to find nothing.
  struct Worker {
    bool idle = false;  ///< Whether it is among the idle ones; guarded by the pool's mutex.
    std::condition_variable woken;
    std::jthread thread;  // last, so that it ends before what it uses goes
  };

  /// Runs the jobs in turn until the pool stops.
  void Work(Worker& worker);
  /// The next job, under `lock`; it waits for one while there is none. None once the pool stops.
  std::function<void()> Next(Worker& worker, std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  /// Taken by whichever worker comes first, an idle one woken for it or one that has just ended a job.
  std::deque<std::function<void()>> jobs_;
  /// The one that became idle last is woken first: it is the likeliest to be still in the caches.
  std::vector<Worker*> idle_;
  bool stopping_ = false;
  std::vector<std::unique_ptr<Worker>> workers_;
};

}  // namespace talvocar::backend
