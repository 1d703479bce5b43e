#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace talvocar::backend {

/// The row of a player in the table `profiles`. It never leaves the back-end.
using ProfileKey = std::int64_t;

/// The `day` of the scores on a board that never starts again.
inline constexpr int kKeptForEver = -1;

/// The daily scores of each day are in one of this many tables, in turn, so that letting go of a day empties its table
/// at once rather than deleting its rows from all over each index. They are more than the days kept, so that the table
/// of a new day has been emptied a day or two before.
inline constexpr int kDayTables = 10;

/// The table of the scores of `day`: `scores` for the boards kept for ever, one of the tables of days for the others.
/// Every table of scores has the same columns, in the same order; the view `all_scores` shows them all.
std::string ScoresTableOf(int day);

/// `sql` with every `{table}` in it replaced by `table`.
std::string OnTable(std::string_view sql, const std::string& table);

/// Every table of scores: `scores` first, then the tables of days.
std::vector<std::string> ScoresTables();

/// The file is not a sound database of this back-end, as opposed to one that is merely busy or out of reach.
struct DamagedDatabase : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// On opening: the file is damaged, or lacks a table or a column that this back-end's statements name.
bool MeansDamage(const SQLite::Exception& error);

/// Once the tables are open: pages of the file are damaged. A plain error is no damage here, nor a full disk or a
/// failed read, which pass.
bool ReportsDamage(const SQLite::Exception& error);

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

/// A prepared statement lent to one use at a time. When the lease ends, even by an exception, the statement is reset,
/// so that it holds no read of the database open, and its values are let go.
class StatementLease {
 public:
  /// A statement that the connection keeps, whose flag `in_use` the lease clears when it ends.
  StatementLease(SQLite::Statement& kept, bool& in_use) : statement_(&kept), in_use_(&in_use) {}
  /// A statement of its own.
  explicit StatementLease(std::unique_ptr<SQLite::Statement> own)
      : statement_(own.get()), in_use_(nullptr), own_(std::move(own)) {}
  StatementLease(StatementLease&& other) noexcept;
  StatementLease(const StatementLease&) = delete;
  StatementLease& operator=(const StatementLease&) = delete;
  StatementLease& operator=(StatementLease&&) = delete;
  ~StatementLease();

  SQLite::Statement* operator->() const { return statement_; }
  SQLite::Statement& operator*() const { return *statement_; }

 private:
  SQLite::Statement* statement_;
  bool* in_use_;
  std::unique_ptr<SQLite::Statement> own_;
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

  /// Opens `file`. An empty path gives a database in memory. An upgrade of the tables, which for many players takes
  /// minutes, is told on `report` before it begins, unless that is null.
  explicit Database(const std::filesystem::path& file, Tables tables = Tables::kMakeOrUpgrade,
                    std::ostream* report = nullptr);
  /// The hook that notes changes knows this object by its address.
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  /// The statement of `sql` with `values` bound in order. It is prepared once for this connection and used again; a
  /// text that is still in use, as by a query inside the loop over another's rows, gets a statement of its own.
  template <class... Values>
  StatementLease Query(std::string_view sql, const Values&... values) {
    StatementLease statement = Prepared(sql);
    [[maybe_unused]] int index = 0;
    (statement->bind(++index, values), ...);
    return statement;
  }

  template <class... Values>
  void Execute(std::string_view sql, const Values&... values) {
    Query(sql, values...)->exec();
  }

  template <class... Values>
  bool HasRow(std::string_view sql, const Values&... values) {
    return Query(sql, values...)->executeStep();
  }

  /// The first value of a query that always gives a row.
  template <class... Values>
  std::int64_t Integer(std::string_view sql, const Values&... values) {
    const StatementLease row = Query(sql, values...);
    row->executeStep();
    return row->getColumn(0).getInt64();
  }

  /// Reads every page of the file.
  bool IsSound();

  /// While true, a query that may write throws `WriteNeeded` instead of running, and the request runs again as a write.
  /// Not PRAGMA query_only, whose every change makes the connection prepare all its statements again.
  void set_reading(bool reading) { reading_ = reading; }
  /// To be called by a script before it prepares a write, such as drawing a number that must be drawn once: during a
  /// read transaction it throws `WriteNeeded`, so that the script runs again from the start in a write transaction.
  void WillWrite() const;

  /// From now on, notes every change of a table of scores made through this connection.
  void WatchScores();
  /// Deletes every row of the table of scores `table` at once, in a write, without noting them, and gives how many.
  int EmptyScoresTable(const std::string& table);
  /// The changes noted since the last call, in the order in which they were made.
  std::vector<ScoreChange> TakeScoreChanges() { return std::exchange(score_changes_, {}); }

  SQLite::Database& connection() { return connection_; }

 private:
  /// A statement that the connection keeps, and whether a lease holds it.
  struct KeptStatement {
    KeptStatement(SQLite::Database& connection, const std::string& sql);
    SQLite::Statement statement;
    bool writes;  ///< Whether running it may change the database.
    bool in_use = false;
  };
  /// Finds a kept statement by the text itself, without copying it into a string.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };

  StatementLease Prepared(std::string_view sql);
  static bool IsScoresTable(const char* table);
  static void NoteChange(void* database, sqlite3* connection, int operation, const char* schema, const char* table,
                         long long old_id, long long new_id);
  void NoteRow(bool added, std::int64_t id, int (*column)(sqlite3*, int, sqlite3_value**));

  SQLite::Database connection_;
  /// By their text. Declared after the connection, so that they are finalised before it closes.
  std::unordered_map<std::string, KeptStatement, TextHash, std::equal_to<>> statements_;
  bool reading_ = false;
  std::vector<ScoreChange> score_changes_;
  /// The columns of `scores` that give a change, by their place in the table.
  int day_column_ = -1;
  int board_column_ = -1;
  int score_column_ = -1;
};

}  // namespace talvocar::backend
