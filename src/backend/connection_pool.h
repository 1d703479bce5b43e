#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <ostream>
#include <thread>
#include <vector>

#include "backend/database.h"

namespace talvocar::backend {

/// Whether any connection to one file has found it damaged. Once one has, the file counts as damaged for the rest of
/// the run: a damaged file may not open again, and what was written to it would be lost with it, so no write is to be
/// acknowledged until the file is mended.
class DamageWatch {
 public:
  /// The first finding is told on `report`, unless that is null.
  DamageWatch(std::filesystem::path file, std::ostream* report) : file_(std::move(file)), report_(report) {}

  /// Notes the damage that `error` reports, if it does; true then.
  bool Note(const SQLite::Exception& error);
  /// A load of one flag, for every write.
  bool seen() const { return seen_.load(std::memory_order_relaxed); }

 private:
  std::filesystem::path file_;
  std::ostream* report_;
  std::atomic<bool> seen_ = false;
};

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

  /// Pages in the log, 32 MiB, beyond which a writer waits for the copier to start it again before it begins: the log
  /// stays bounded even when writes come faster than the disk copies them. Well above what a stall of the disk for a
  /// few seconds lets in at a busy time, so that the writers seldom wait for it.
  static constexpr int kMostLogPages = 8192;
  /// The most pages that the copier copies while it holds the write turn, 256 KiB, whose syncs take about a
  /// millisecond.
  static constexpr int kMostCopiedInTurn = 64;

  /// What the copier of the log did, in pages of the log, for a look.
  struct LogFigures {
    int longest_log = 0;          ///< The most pages that the log held after a commit.
    int most_copied_in_turn = 0;  ///< The most pages copied while holding the write turn, at one start of the log.
    int starts_in_turn = 0;       ///< How many times the copier held the write turn to start the log again.
  };

  /// Opens the first connection, which makes or upgrades the tables; throws as `Database` does. The log holds at most
  /// about `most_log_pages`. An upgrade, before it begins, and damage that a connection finds are told on `report`,
  /// unless that is null.
  explicit ConnectionPool(const std::filesystem::path& file, int most_log_pages = kMostLogPages,
                          std::ostream* report = nullptr);
  ~ConnectionPool();
  ConnectionPool(const ConnectionPool&) = delete;
  ConnectionPool& operator=(const ConnectionPool&) = delete;

  /// A free connection, or a new one, opened without the write turn; in memory, waits for the only one.
  Lease Take();

  /// One writer at a time: they queue here, in order, rather than in the growing pauses of SQLite's busy wait.
  std::unique_lock<std::mutex> TakeWriteTurn();

  /// Until the log is shorter than the length at which the copier starts it again: for work that may wait, so that
  /// it does not fill the log faster than the disk takes it.
  void WaitForShortLog();

  /// To be told of each commit: a thread of its own then copies the log of the writes into the database file, so that
  /// it stays short and no writer waits for the copy.
  void Committed();

  /// The connection opened first, for use between requests. For a file, no lease lends it, so that a look through it
  /// never meets a request or the upkeep on another thread.
  Database& first() { return *first_; }

  LogFigures log_figures() const;

  /// For the requests and the upkeep to note what they find; the copier of the log notes its own.
  DamageWatch& damage() { return damage_; }
  const DamageWatch& damage() const { return damage_; }

 private:
  std::unique_ptr<Database> Open(Database::Tables tables, std::ostream* report = nullptr);
  /// Told by SQLite after each commit of how many pages the log holds.
  static int NoteLog(void* pool, sqlite3* connection, const char* schema, int pages);
  void Return(Database& database);
  void CopyLogs();
  /// False if the log is long and still to be started again.
  bool CopyLog();
  /// Copies what is left of the log and starts it again, holding the write turn, if little is left beyond `copied`.
  bool StartLogAgain(int copied);
  /// Writes the database file to the disk, as the copier's connection sees it; false if that failed.
  bool SyncFile();
  /// Ends the writers' wait for a long log: it has started again, or the copy failed and they are to fail on their
  /// own.
  void LetWritersOn();

  std::filesystem::path file_;
  DamageWatch damage_;
  int most_log_pages_;
  /// Beyond it the copier starts the log again itself.
  int long_log_pages_;
  std::mutex write_turn_;
  std::mutex lock_;
  std::condition_variable returned_;
  /// Apart from the others, which leases add to while it is looked at.
  std::unique_ptr<Database> first_;
  /// Every other connection, opened by a lease.
  std::vector<std::unique_ptr<Database>> all_;
  std::vector<Database*> free_;

  std::mutex copy_lock_;
  std::condition_variable copy_wanted_;
  /// Apart from `copy_wanted_`, so that a commit does not wake the copier during its pause between two copies.
  std::condition_variable stop_wanted_;
  bool copy_due_ = false;
  bool stopping_ = false;
  std::unique_ptr<Database> copier_connection_;
  mutable std::mutex figures_lock_;
  LogFigures figures_;
  int log_pages_ = 0;  ///< After the last commit, or none once the copier has started the log again.
  std::condition_variable log_started_;
  std::thread copier_;
};

}  // namespace talvocar::backend
