#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>

namespace talvocar::backend {

/// The row of a player in the table `profiles`. It never leaves the back-end.
using ProfileKey = std::int64_t;

/// The file is not a sound database of this back-end, as opposed to one that is merely busy or out of reach.
struct DamagedDatabase : std::runtime_error {
  using std::runtime_error::runtime_error;
};

bool MeansDamage(const SQLite::Exception& error);

/// The back-end's tables. Values reach a statement as bound parameters only.
class Database {
 public:
  /// Opens `file`, and makes the tables if it is new. An empty path gives a database in memory.
  explicit Database(const std::filesystem::path& file);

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

  SQLite::Database& connection() { return connection_; }

 private:
  SQLite::Database connection_;
};

}  // namespace talvocar::backend
