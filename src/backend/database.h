#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace talvocar::backend {

/// The row of a player in the table `profiles`. It never leaves the back-end.
using ProfileKey = std::int64_t;

/// The file is not a sound database of this back-end, as opposed to one that is merely busy or out of reach.
struct DamagedDatabase : std::runtime_error {
  using std::runtime_error::runtime_error;
};

bool MeansDamage(const SQLite::Exception& error);

/// Thrown by `Database::WillWrite` during a read transaction: the request then runs again as a write.
struct WriteNeeded {};

/// A row of `scores` that a statement added or removed. A change of a row is its removal and its addition.
struct ScoreChange {
  int day;
  std::string board;
  int score;
  std::int64_t id;
  bool added;
};

/// The back-end's tables, through one connection that one thread at a time uses. Values reach a statement as bound
/// parameters only.
class Database {
 public:
  /// What opening does to the tables.
  enum class Tables {
    kMakeOrUpgrade,  ///< Makes them if the file is new, or brings them to this version: a write.
    kReady,          ///< Leaves them as another connection has made them: it waits for no writer.
  };

  /// Opens `file`. An empty path gives a database in memory.
  explicit Database(const std::filesystem::path& file, Tables tables = Tables::kMakeOrUpgrade);
  /// The hook that notes changes knows this object by its address.
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  template <class... Values>
  SQLite::Statement Query(const char* sql, const Values&... values) {
    SQLite::Statement statement(connection_, sql);
    [[maybe_unused]] int index = 0;
    (statement.bind(++index, values), ...);
    return statement;
  }

  template <class... Values>
  void Execute(const char* sql, const Values&... values) {
    Query(sql, values...).exec();
  }

  template <class... Values>
  bool HasRow(const char* sql, const Values&... values) {
    return Query(sql, values...).executeStep();
  }

  /// The first value of a query that always gives a row.
  template <class... Values>
  std::int64_t Integer(const char* sql, const Values&... values) {
    SQLite::Statement row = Query(sql, values...);
    row.executeStep();
    return row.getColumn(0).getInt64();
  }

  /// Reads every page of the file.
  bool IsSound();

  /// While true, a statement that would write fails with SQLITE_READONLY instead, and the request runs again as a
  /// write.
  void set_reading(bool reading);
  /// To be called by a script before it prepares a write, such as drawing a number that must be drawn once: during a
  /// read transaction it throws `WriteNeeded`, so that the script runs again from the start in a write transaction.
  void WillWrite() const;

  /// From now on, notes every change of `scores` made through this connection.
  void WatchScores();
  /// The changes noted since the last call, in the order in which they were made.
  std::vector<ScoreChange> TakeScoreChanges() { return std::exchange(score_changes_, {}); }

  SQLite::Database& connection() { return connection_; }

 private:
  static void NoteChange(void* database, sqlite3* connection, int operation, const char* schema, const char* table,
                         long long old_id, long long new_id);
  void NoteRow(bool added, std::int64_t id, int (*column)(sqlite3*, int, sqlite3_value**));

  SQLite::Database connection_;
  bool reading_ = false;
  std::unique_ptr<SQLite::Statement> start_reading_;
  std::unique_ptr<SQLite::Statement> stop_reading_;
  std::vector<ScoreChange> score_changes_;
  /// The columns of `scores` that give a change, by their place in the table.
  int day_column_ = -1;
  int board_column_ = -1;
  int score_column_ = -1;
};

}  // namespace talvocar::backend
