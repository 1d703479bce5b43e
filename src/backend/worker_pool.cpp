/*
 * Hands queued jobs to a fixed set of threads. `Add` queues a job and wakes an idle worker if
 * there is one; `Work` loops over `Next`, which sleeps until a job or the stop arrives. One mutex
 * guards the queue, the idle list and the flags.
 */
#include "backend/worker_pool.h"

#include <algorithm>
#include <utility>

namespace talvocar::backend {

WorkerPool::WorkerPool(int threads) {
  for (int count = 0; count < threads; ++count) {
    Worker& worker = *workers_.emplace_back(std::make_unique<Worker>());
    worker.thread = std::jthread([this, &worker] { Work(worker); });
  }
}

WorkerPool::~WorkerPool() {
  std::vector<Worker*> idle;
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    idle.swap(idle_);
  }
  for (Worker* worker : idle) worker->woken.notify_one();
  // Destroying each `jthread` joins it, while the mutex and queue still exist.
  workers_.clear();
}

void WorkerPool::Add(std::function<void()> job) {
  Worker* idle = nullptr;
  {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    if (idle_.empty()) return;  // every worker is busy, and the first to end its job takes this one
    idle = idle_.back();
    // Unlisted under the lock, so that a second `Add` straight after picks another worker.
    idle_.pop_back();
    idle->idle = false;
  }
  idle->woken.notify_one();
}

std::function<void()> WorkerPool::Next(Worker& worker, std::unique_lock<std::mutex>& lock) {
  // A busy worker may take the job first; the woken one then lists itself as idle again.
  while (!stopping_ && jobs_.empty()) {
    if (!worker.idle) {
      worker.idle = true;
      idle_.push_back(&worker);
    }
    worker.woken.wait(lock);
  }
  if (worker.idle) {  // a job came before it was woken for one
    worker.idle = false;
    std::erase(idle_, &worker);
  }
  if (stopping_) return {};
  std::function<void()> job = std::move(jobs_.front());
  jobs_.pop_front();
  return job;
}

void WorkerPool::Work(Worker& worker) {
  for (;;) {
    std::unique_lock lock(mutex_);
    const std::function<void()> job = Next(worker, lock);
    if (!job) return;
    lock.unlock();
    job();
  }
}

}  // namespace talvocar::backend
