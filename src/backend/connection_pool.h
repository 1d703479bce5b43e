#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "backend/database.h"

namespace talvocar::backend {

/// Connections to one database, each lent to one request at a time, so that requests read side by side. A database in
/// memory cannot be shared between connections: it has one, which requests take in turn.
class ConnectionPool {
 public:
  /// A connection for as long as it lives.
  class Lease {
   public:
    Lease(ConnectionPool& pool, Database& database) : pool_(pool), database_(&database) {}
    ~Lease() { pool_.Return(*database_); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    Database& operator*() const { return *database_; }

   private:
    ConnectionPool& pool_;
    Database* database_;
  };

  /// Opens the first connection; throws as `Database` does.
  explicit ConnectionPool(const std::filesystem::path& file);
  ~ConnectionPool();
  ConnectionPool(const ConnectionPool&) = delete;
  ConnectionPool& operator=(const ConnectionPool&) = delete;

  /// A free connection, or a new one; in memory, waits for the only one.
  Lease Take();

  /// One writer at a time: they queue here, in order, rather than in the growing pauses of SQLite's busy wait.
  std::unique_lock<std::mutex> TakeWriteTurn() { return std::unique_lock(write_turn_); }

  /// To be told of each commit: a thread of its own then copies the log of the writes into the database file, so that
  /// it stays short and no writer waits for the copy.
  void Committed();

  /// The connection opened first, for use between requests.
  Database& first() { return *all_.front(); }

 private:
  void Return(Database& database);
  void CopyLogs();
  void CopyLog();

  std::filesystem::path file_;
  std::mutex write_turn_;
  std::mutex lock_;
  std::condition_variable returned_;
  std::vector<std::unique_ptr<Database>> all_;
  std::vector<Database*> free_;

  std::mutex copy_lock_;
  std::condition_variable copy_wanted_;
  bool copy_due_ = false;
  bool stopping_ = false;
  std::unique_ptr<Database> copier_connection_;
  std::thread copier_;
};

}  // namespace talvocar::backend
