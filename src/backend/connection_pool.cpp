#include "backend/connection_pool.h"

#include <sqlite3.h>

#include <chrono>

#include "backend/kept_mappings.h"

namespace talvocar::backend {
namespace {

/// SQLite counts every allocation under one lock of the whole process, on which threads that prepare statements side by
/// side would queue. This can only be turned off before the first connection of the process opens.
void StopCountingMemory() { [[maybe_unused]] static const int once = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); }

/// The log is copied into the file by a thread of its own rather than by the writer whose commit fills it. Each
/// connection maps the file into memory, 16 GiB of it or as much as the library allows (2 GiB as Debian builds it), so
/// that reading a page of the file takes no system call; its cache of pages then holds only what it read from the log
/// and what it writes, which every commit of another connection empties anyway.
constexpr const char* kConnectionSettings =
    "PRAGMA wal_autocheckpoint = 0; PRAGMA mmap_size = 17179869184; PRAGMA cache_size = -8192";
/// The least time between two copies of the log, so that a steady stream of writes is copied in batches.
constexpr auto kCopyPause = std::chrono::milliseconds(100);
/// Pages in the log, 4 MiB, beyond which the writers wait for it to start again: as much as the file keeps of the log
/// once it starts again, so that a flood of large uploads leaves the log no larger.
constexpr int kLongLog = 1024;

std::unique_ptr<Database> Open(const std::filesystem::path& file) {
  auto database = std::make_unique<Database>(file);
  database->connection().exec(kConnectionSettings);
  database->WatchScores();
  return database;
}

}  // namespace

ConnectionPool::ConnectionPool(const std::filesystem::path& file) : file_(file) {
  StopCountingMemory();
  KeepMappings();
  all_.push_back(Open(file_));
  free_.push_back(all_.back().get());
  if (file_.empty()) return;  // a database in memory has no log
  copier_connection_ = Open(file_);
  copier_ = std::thread([this] { CopyLogs(); });
}

ConnectionPool::~ConnectionPool() {
  if (!copier_.joinable()) return;
  {
    const std::lock_guard stopping(copy_lock_);
    stopping_ = true;
  }
  copy_wanted_.notify_one();
  copier_.join();
}

void ConnectionPool::Committed() {
  {
    const std::lock_guard noting(copy_lock_);
    copy_due_ = true;
  }
  copy_wanted_.notify_one();
}

void ConnectionPool::CopyLog() {
  // Passive: it waits for no reader and no writer, and copies what they no longer need.
  SQLite::Statement copy(copier_connection_->connection(), "PRAGMA wal_checkpoint(PASSIVE)");
  if (!copy.executeStep() || copy.getColumn(1).getInt() < kLongLog) return;
  // The log starts again from its beginning only once no reader needs any of it; under the write turn that soon comes.
  const std::unique_lock writing = TakeWriteTurn();
  copier_connection_->connection().exec("PRAGMA wal_checkpoint(RESTART)");
}

void ConnectionPool::CopyLogs() {
  std::unique_lock waiting(copy_lock_);
  while (true) {
    copy_wanted_.wait(waiting, [this] { return copy_due_ || stopping_; });
    if (stopping_) return;
    copy_due_ = false;
    waiting.unlock();
    try {
      CopyLog();
    } catch (const SQLite::Exception&) {  // NOLINT(bugprone-empty-catch): the next commit tries again
    }
    waiting.lock();
    if (copy_wanted_.wait_for(waiting, kCopyPause, [this] { return stopping_; })) return;
  }
}

ConnectionPool::Lease ConnectionPool::Take() {
  std::unique_lock taking(lock_);
  if (free_.empty() && !file_.empty()) {
    taking.unlock();
    // Opening checks the tables inside a write transaction.
    const std::unique_lock writing = TakeWriteTurn();
    std::unique_ptr<Database> opened = Open(file_);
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
