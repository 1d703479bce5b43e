#include "backend/worker_pool.h"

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
  workers_.clear();
}

void WorkerPool::Add(std::function<void()> job) {
  Worker* idle = nullptr;
  {
    const std::scoped_lock lock(mutex_);
    if (idle_.empty()) {
      jobs_.push_back(std::move(job));
      return;
    }
    idle = idle_.back();
    idle_.pop_back();
    idle->handed = std::move(job);
  }
  idle->woken.notify_one();
}

void WorkerPool::Work(Worker& worker) {
  for (;;) {
    std::unique_lock lock(mutex_);
    if (jobs_.empty()) {
      idle_.push_back(&worker);
      worker.woken.wait(lock, [&] { return stopping_ || worker.handed; });
    }
    if (stopping_) return;
    std::function<void()> job;
    if (worker.handed) {
      job = std::exchange(worker.handed, {});
    } else {
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    lock.unlock();
    job();
  }
}

}  // namespace talvocar::backend
