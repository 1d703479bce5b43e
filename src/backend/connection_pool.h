#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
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

  /// A free connection, or a new one; in memory, waits for the only one.
  Lease Take();

  /// One writer at a time: they queue here, in order, rather than in the growing pauses of SQLite's busy wait.
  std::unique_lock<std::mutex> TakeWriteTurn() { return std::unique_lock(write_turn_); }

  /// The connection opened first, for use between requests.
  Database& first() { return *all_.front(); }

 private:
  void Return(Database& database);

  std::filesystem::path file_;
  std::mutex write_turn_;
  std::mutex lock_;
  std::condition_variable returned_;
  std::vector<std::unique_ptr<Database>> all_;
  std::vector<Database*> free_;
};

}  // namespace talvocar::backend
