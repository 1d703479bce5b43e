#include "backend/database.h"

#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <iterator>

namespace talvocar::backend {
namespace {

constexpr int kBusyTimeoutMs = 1000;
/// The write-ahead log is cut back to this once its pages are in the database, so that a burst of writes does not
/// leave a large file behind.
constexpr int kLogBytesKept = 4 * 1024 * 1024;

// `day` counts UTC days since the Unix epoch. This is the first version of the tables; the upgrades below bring it,
// or a file made by an older back-end, to the current one.
constexpr const char* kFirstSchema = R"sql(
  CREATE TABLE profiles (
    id INTEGER PRIMARY KEY,
    public_id TEXT NOT NULL,
    anonymous_id_hash TEXT NOT NULL UNIQUE);

  CREATE TABLE sessions (
    id INTEGER PRIMARY KEY,
    profile INTEGER NOT NULL,
    token_hash TEXT NOT NULL UNIQUE);
  CREATE INDEX sessions_by_profile ON sessions (profile);

  CREATE TABLE accounts (
    profile INTEGER PRIMARY KEY,
    entity_id TEXT NOT NULL,
    code TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL,
    name_is_chosen INTEGER NOT NULL,
    avatar INTEGER NOT NULL,
    level INTEGER NOT NULL,
    experience INTEGER NOT NULL,
    friends TEXT NOT NULL DEFAULT 'null');
  CREATE INDEX accounts_by_name ON accounts (name);

  -- A better score replaces the player's row, so `id` is the order in which the scores were reached.
  CREATE TABLE scores (
    id INTEGER PRIMARY KEY,
    board TEXT NOT NULL,
    day INTEGER NOT NULL,
    profile INTEGER NOT NULL,
    score INTEGER NOT NULL,
    record_id TEXT NOT NULL,
    UNIQUE (day, board, profile));
  CREATE INDEX scores_by_rank ON scores (day, board, score DESC);

  CREATE TABLE records (
    profile INTEGER NOT NULL,
    record_id TEXT NOT NULL,
    game TEXT NOT NULL,
    day INTEGER NOT NULL,
    date TEXT NOT NULL,
    seed INTEGER NOT NULL,
    data TEXT NOT NULL,
    PRIMARY KEY (profile, record_id));
  CREATE INDEX records_by_day ON records (day);

  CREATE TABLE seeds (
    day INTEGER PRIMARY KEY,
    seed INTEGER NOT NULL);
)sql";

/// The upgrade from each version to the next, in order. Columns that they add have a default, so that rows inserted
/// with the older columns only are still sound.
constexpr const char* kUpgrades[] = {
    // 2: a token expires when unused for long; a null day is a token from before, whose first use dates it. A chosen
    // nickname is unique without the blanks at its ends. A replaced score lets go of its recorded game.
    R"sql(
      ALTER TABLE sessions ADD COLUMN last_used_day INTEGER DEFAULT NULL;
      CREATE INDEX sessions_by_last_use ON sessions (last_used_day);
      DROP INDEX accounts_by_name;
      CREATE INDEX accounts_by_trimmed_name ON accounts (trim(name));
      CREATE INDEX scores_by_record ON scores (profile, record_id);
    )sql",
};

constexpr int kSchemaVersion = 1 + static_cast<int>(std::size(kUpgrades));

}  // namespace

bool MeansDamage(const SQLite::Exception& error) {
  // The statements are fixed, so a plain error means that a table or a column is missing.
  const int code = error.getErrorCode();
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

Database::Database(const std::filesystem::path& file)
    : connection_(file.empty() ? ":memory:" : file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                  kBusyTimeoutMs) {
  // A commit is in the log before it is acknowledged, so it outlives the process, yet it does not wait for the disk.
  connection_.exec("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
  connection_.exec("PRAGMA journal_size_limit = " + std::to_string(kLogBytesKept));
  SQLite::Transaction transaction(connection_, SQLite::TransactionBehavior::IMMEDIATE);
  auto version = static_cast<int>(Integer("PRAGMA user_version"));
  if (version == kSchemaVersion) return;
  if (version > kSchemaVersion) throw DamagedDatabase("made by a newer back-end");
  if (version == 0) {
    if (HasRow("SELECT 1 FROM sqlite_master")) throw DamagedDatabase("not a database of this back-end");
    connection_.exec(kFirstSchema);
    version = 1;
  }
  for (; version < kSchemaVersion; ++version) connection_.exec(kUpgrades[version - 1]);
  connection_.exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
  transaction.commit();
}

bool Database::IsSound() { return connection_.execAndGet("PRAGMA quick_check(1)").getString() == "ok"; }

}  // namespace talvocar::backend
