#include "backend/connection_pool.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <system_error>

#include "backend/kept_mappings.h"

namespace talvocar::backend {
namespace {

/// SQLite counts every allocation under one lock of the whole process, on which threads that prepare statements side by
/// side would queue. This can only be turned off before the first connection of the process opens.
void StopCountingMemory() { [[maybe_unused]] static const int once = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); }

/// The log is copied into the file by a thread of its own rather than by the writer whose commit fills it. Each
/// connection reads the file through the mapping into memory that they all share (see kept_mappings.cpp), 16 GiB of it
/// or as much as the library allows (2 GiB as Debian builds it), so that reading a page of the file takes no system
/// call; its cache of pages then holds only what it read from the log and what it writes, which every commit of another
/// connection empties anyway.
constexpr const char* kConnectionSettings =
    "PRAGMA wal_autocheckpoint = 0; PRAGMA mmap_size = 17179869184; PRAGMA cache_size = -8192";
/// The least time between two copies of the log. A copy syncs the log and then the file, and a sync takes longer the
/// more it has to write; copying soon after the commits keeps what is left to copy, and so each sync, small, while the
/// pause gathers the commits of a busy moment into one copy, so that the copies do not crowd the disk with syncs. At
/// 400 writes a second, runs at 5, 20 and 50 ms differed less than the shared disk did from one run to the next; 20 ms
/// leaves a few hundred KiB to each copy, whose syncs take about a millisecond.
constexpr auto kCopyPause = std::chrono::milliseconds(20);
/// Pages in the log, 4 MiB, beyond which the copier takes the write turn to start it again. A writer starts the log
/// again by itself when it finds every page copied and no reader in the log, which the frequent copies make the rule;
/// this is for a log that readers kept from starting.
constexpr int kLongLog = 1024;
/// While it holds the write turn, the copier waits this long at a time for the readers that still read from the log,
/// and at most `kMostReaderWaits` times: they end within a moment, and the writers should not wait longer.
constexpr auto kReaderWait = std::chrono::microseconds(100);
constexpr int kMostReaderWaits = 50;
/// The file grows in steps of a sixteenth of its size when a connection opens, between these two: a large file seldom
/// changes size, and a small one, such as a single player's, takes little room. When each connection had a mapping of
/// its own, it mapped the file anew at each change of size and faulted in every page again; the shared mapping never
/// moves, and the steps only keep the growth of the file seldom.
constexpr std::uintmax_t kLeastGrowth = std::uintmax_t{1} << 20;
constexpr std::uintmax_t kMostGrowth = std::uintmax_t{64} << 20;

/// The step by which `file` grows.
int GrowthOf(const std::filesystem::path& file) {
  std::error_code unknown;
  const std::uintmax_t size = file.empty() ? 0 : std::filesystem::file_size(file, unknown);
  return static_cast<int>(std::clamp(unknown ? 0 : size / 16, kLeastGrowth, kMostGrowth));
}

int WaitForReaders(void* /*unused*/, int waits) {
  if (waits >= kMostReaderWaits) return 0;
  std::this_thread::sleep_for(kReaderWait);
  return 1;
}

}  // namespace

std::unique_ptr<Database> ConnectionPool::Open(Database::Tables tables, std::ostream* report) {
  auto database = std::make_unique<Database>(file_, tables, report);
  database->connection().exec(kConnectionSettings);
  int growth = GrowthOf(file_);
  sqlite3_file_control(database->connection().getHandle(), "main", SQLITE_FCNTL_CHUNK_SIZE, &growth);
  database->WatchScores();
  // After the settings, which would replace it.
  sqlite3_wal_hook(database->connection().getHandle(), NoteLog, this);
  return database;
}

int ConnectionPool::NoteLog(void* pool, sqlite3* /*connection*/, const char* /*schema*/, int pages) {
  auto& self = *static_cast<ConnectionPool*>(pool);
  const std::lock_guard noting(self.figures_lock_);
  self.log_pages_ = pages;
  self.figures_.longest_log = std::max(self.figures_.longest_log, pages);
  return SQLITE_OK;
}

std::unique_lock<std::mutex> ConnectionPool::TakeWriteTurn() {
  {
    std::unique_lock looking(figures_lock_);
    log_started_.wait(looking, [this] { return log_pages_ < most_log_pages_; });
  }
  return std::unique_lock(write_turn_);
}

void ConnectionPool::WaitForShortLog() {
  std::unique_lock looking(figures_lock_);
  log_started_.wait(looking, [this] { return log_pages_ < long_log_pages_; });
}

bool DamageWatch::Note(const SQLite::Exception& error) {
  if (!ReportsDamage(error)) return false;
  if (!seen_.exchange(true) && report_) {
    *report_ << "The database file " + file_.string() + " is damaged (" + error.what() +
                    "): writes are refused until it is mended and the server started again\n"
             << std::flush;
  }
  return true;
}

ConnectionPool::ConnectionPool(const std::filesystem::path& file, int most_log_pages, std::ostream* report)
    : file_(file),
      damage_(file, report),
      most_log_pages_(most_log_pages),
      long_log_pages_(std::min(kLongLog, most_log_pages / 2)) {
  StopCountingMemory();
  KeepMappings();
  first_ = Open(Database::Tables::kMakeOrUpgrade, report);
  if (file_.empty()) {
    free_.push_back(first_.get());
    return;  // a database in memory has no log
  }
  copier_connection_ = Open(Database::Tables::kReady);
  sqlite3_busy_handler(copier_connection_->connection().getHandle(), WaitForReaders, nullptr);
  copier_ = std::thread([this] { CopyLogs(); });
}

ConnectionPool::~ConnectionPool() {
  if (!copier_.joinable()) return;
  {
    const std::lock_guard stopping(copy_lock_);
    stopping_ = true;
  }
  copy_wanted_.notify_one();
  stop_wanted_.notify_one();
  copier_.join();
}

void ConnectionPool::Committed() {
  {
    const std::lock_guard noting(copy_lock_);
    copy_due_ = true;
  }
  copy_wanted_.notify_one();
}

bool ConnectionPool::CopyLog() {
  // Passive: it waits for no reader and no writer, and copies what they no longer need, with both syncs.
  SQLite::Statement copy(copier_connection_->connection(), "PRAGMA wal_checkpoint(PASSIVE)");
  if (!copy.executeStep()) return true;
  return copy.getColumn(1).getInt() < long_log_pages_ || StartLogAgain(copy.getColumn(2).getInt());
}

void ConnectionPool::LetWritersOn() {
  {
    const std::lock_guard noting(figures_lock_);
    log_pages_ = 0;
  }
  log_started_.notify_all();
}

bool ConnectionPool::StartLogAgain(int copied) {
  // A copy syncs the file only when it reaches the end of the log, which the readers seldom let it do under load: the
  // pages that the copies wrote since are synced here, without the turn, or else the copy under the turn would sync
  // them all, which took 18 ms at a time while a freshly copied database took the day's first writes.
  if (!SyncFile()) return false;
  // Under the write turn no page is added: what is left to copy is what the last commits wrote since the copy above,
  // and the readers that still read from the log end within a moment. If more is left than a short sync writes, the
  // next copy, without the turn, takes it first.
  const std::unique_lock writing(write_turn_);
  {
    const std::lock_guard looking(figures_lock_);
    // Below what was copied, a writer has started the log again since.
    if (const int left = log_pages_ >= copied ? log_pages_ - copied : log_pages_; left > kMostCopiedInTurn) {
      return false;
    }
  }
  SQLite::Statement restart(copier_connection_->connection(), "PRAGMA wal_checkpoint(RESTART)");
  // A reader that stayed in the log keeps it from starting again: the next copy tries again.
  if (!restart.executeStep() || restart.getColumn(0).getInt() != 0) return false;
  {
    const std::lock_guard noting(figures_lock_);
    figures_.most_copied_in_turn =
        std::max(figures_.most_copied_in_turn, std::max(0, restart.getColumn(2).getInt() - copied));
    ++figures_.starts_in_turn;
  }
  LetWritersOn();
  return true;
}

bool ConnectionPool::SyncFile() {
  sqlite3_file* file = nullptr;
  sqlite3_file_control(copier_connection_->connection().getHandle(), "main", SQLITE_FCNTL_FILE_POINTER, &file);
  return file != nullptr && file->pMethods != nullptr && file->pMethods->xSync(file, SQLITE_SYNC_NORMAL) == SQLITE_OK;
}

ConnectionPool::LogFigures ConnectionPool::log_figures() const {
  const std::lock_guard looking(figures_lock_);
  return figures_;
}

void ConnectionPool::CopyLogs() {
  std::unique_lock waiting(copy_lock_);
  while (true) {
    copy_wanted_.wait(waiting, [this] { return copy_due_ || stopping_; });
    if (stopping_) return;
    copy_due_ = false;
    waiting.unlock();
    bool again = false;
    try {
      again = !CopyLog();
    } catch (const SQLite::Exception& error) {
      damage_.Note(error);
      LetWritersOn();  // the next commit tries again
    }
    waiting.lock();
    copy_due_ = copy_due_ || again;
    if (stop_wanted_.wait_for(waiting, kCopyPause, [this] { return stopping_; })) return;
  }
}

ConnectionPool::Lease ConnectionPool::Take() {
  std::unique_lock taking(lock_);
  if (free_.empty() && !file_.empty()) {
    taking.unlock();
    // The first connection made the tables: this one only sets its own pragmas, and waits for no writer.
    std::unique_ptr<Database> opened = Open(Database::Tables::kReady);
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
