#include "backend/connection_pool.h"

namespace talvocar::backend {

ConnectionPool::ConnectionPool(const std::filesystem::path& file) : file_(file) {
  all_.push_back(std::make_unique<Database>(file_));
  all_.back()->WatchScores();
  free_.push_back(all_.back().get());
}

ConnectionPool::Lease ConnectionPool::Take() {
  std::unique_lock taking(lock_);
  if (free_.empty() && !file_.empty()) {
    taking.unlock();
    // Opening checks the tables inside a write transaction.
    const std::unique_lock writing = TakeWriteTurn();
    auto opened = std::make_unique<Database>(file_);
    opened->WatchScores();
    taking.lock();
    return {*this, *all_.emplace_back(std::move(opened))};
  }
  returned_.wait(taking, [this] { return !free_.empty(); });
  Database* database = free_.back();
  free_.pop_back();
  return {*this, *database};
}

void ConnectionPool::Return(Database& database) {
  {
    const std::lock_guard returning(lock_);
    free_.push_back(&database);
  }
  returned_.notify_one();
}

}  // namespace talvocar::backend
