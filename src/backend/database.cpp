#include "backend/database.h"

#include <SQLiteCpp/Transaction.h>
// The hook that sees each change of a row; Debian's SQLite has it.
#define SQLITE_ENABLE_PREUPDATE_HOOK
#include <sqlite3.h>

#include <cstring>
#include <iterator>

namespace talvocar::backend {
namespace {

constexpr int kBusyTimeoutMs = 1000;
/// The names of the tables of scores: the one of the boards kept for ever, and the start of those of days.
constexpr std::string_view kKeptScoresTable = "scores";
constexpr std::string_view kDayTablePrefix = "day_scores_";
/// The write-ahead log is cut back to this once its pages are in the database, so that a burst of writes, such as an
/// upgrade, does not leave a large file behind. More than the server lets the log hold, 32 MiB of pages with their
/// headers: cutting it back is the first writer's, under the write turn, and on a disk that discards the freed blocks
/// it waited for the disk hundreds of times a minute.
constexpr int kLogBytesKept = 40 * 1024 * 1024;
/// The page cache while the tables are upgraded, and after, in KiB as SQLite counts a negative size.
constexpr int kUpgradeCacheKiB = -512 * 1024;
constexpr int kDefaultCacheKiB = -2000;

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

/// The tables of the daily scores, with the view of every score, and the daily rows of `scores` moved into them with
/// their ids, which order the ties of a board.
std::string DayTablesSchema() {
  std::string schema;
  std::string all = "CREATE VIEW all_scores AS SELECT id, board, day, profile, score, record_id FROM scores";
  for (int slot = 0; slot < kDayTables; ++slot) {
    const std::string table = ScoresTableOf(slot);
    schema += OnTable(R"sql(
      CREATE TABLE {table} (
        id INTEGER PRIMARY KEY,
        board TEXT NOT NULL,
        day INTEGER NOT NULL,
        profile INTEGER NOT NULL,
        score INTEGER NOT NULL,
        record_id TEXT NOT NULL,
        UNIQUE (day, board, profile));
      CREATE INDEX {table}_by_rank ON {table} (day, board, score DESC);
      CREATE INDEX {table}_by_record ON {table} (profile, record_id);
    )sql",
                      table);
    // By the days of each table, in the order of their ids.
    schema += OnTable(
        "INSERT INTO {table} SELECT id, board, day, profile, score, record_id FROM scores WHERE day >= 0 ", table);
    schema += "AND day % " + std::to_string(kDayTables) + " = " + std::to_string(slot) + " ORDER BY id;\n";
    all += OnTable(" UNION ALL SELECT id, board, day, profile, score, record_id FROM {table}", table);
  }
  return schema + "DELETE FROM scores WHERE day <> " + std::to_string(kKeptForEver) + ";\n" + all + ";\n";
}

/// The upgrade from each version to the next, in order. Columns that they add have a default, so that rows inserted
/// with the older columns only are still sound.
const std::vector<std::string>& Upgrades() {
  static const std::vector<std::string> upgrades = {
      // 2: a token expires when unused for long; a null day is a token from before, whose first use dates it. A chosen
      // nickname is unique without the blanks at its ends. A replaced score lets go of its recorded game.
      R"sql(
      ALTER TABLE sessions ADD COLUMN last_used_day INTEGER DEFAULT NULL;
      CREATE INDEX sessions_by_last_use ON sessions (last_used_day);
      DROP INDEX accounts_by_name;
      CREATE INDEX accounts_by_trimmed_name ON accounts (trim(name));
      CREATE INDEX scores_by_record ON scores (profile, record_id);
    )sql",
      // 3: the daily scores move to tables of their own, one for each day of a cycle.
      DayTablesSchema(),
  };
  return upgrades;
}

int SchemaVersion() { return 1 + static_cast<int>(Upgrades().size()); }

/// "under a minute", "about a minute", "about 3 minutes": how long the upgrade of a file of so many players may take.
/// The upgrade from version 2 to 3, which moves every daily score, took at most kMeasuredSeconds for kMeasuredPlayers
/// with scripts/bench-server; a file's time grows with its scores, which grow with its players.
std::string UpgradeTime(std::int64_t players) {
  constexpr std::int64_t kMeasuredPlayers = 1'423'656;
  constexpr std::int64_t kMeasuredSeconds = 92;
  const std::int64_t seconds = (players * kMeasuredSeconds + kMeasuredPlayers - 1) / kMeasuredPlayers;
  const std::int64_t minutes = (seconds + 59) / 60;
  if (seconds < 60) return "under a minute";
  return minutes == 1 ? "about a minute" : "about " + std::to_string(minutes) + " minutes";
}

/// The server is silent until it listens, so an upgrade that takes minutes says what it does before it begins.
void TellUpgrade(std::ostream& report, const std::filesystem::path& file, int from, int to, std::int64_t players) {
  report << "Upgrading the tables of " + file.string() + " from version " + std::to_string(from) + " to " +
                std::to_string(to) + " for " + std::to_string(players) + " players, which may take " +
                UpgradeTime(players) +
                "; the server listens once that is done, and a stop before then leaves the file as it was, to be "
                "upgraded from the start again\n"
         << std::flush;
}

/// Whether running `sql` may change the database, as SQLite judges it.
bool MayWrite(sqlite3* connection, const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr);
  const bool writes = statement && sqlite3_stmt_readonly(statement) == 0;
  sqlite3_finalize(statement);
  return writes;
}

}  // namespace

std::string ScoresTableOf(int day) {
  return day == kKeptForEver ? std::string(kKeptScoresTable)
                             : std::string(kDayTablePrefix) + std::to_string(day % kDayTables);
}

std::string OnTable(std::string_view sql, const std::string& table) {
  constexpr std::string_view kPlace = "{table}";
  std::string text(sql);
  for (auto place = text.find(kPlace); place != std::string::npos; place = text.find(kPlace, place + table.size())) {
    text.replace(place, kPlace.size(), table);
  }
  return text;
}

std::vector<std::string> ScoresTables() {
  std::vector<std::string> tables = {ScoresTableOf(kKeptForEver)};
  for (int slot = 0; slot < kDayTables; ++slot) tables.push_back(ScoresTableOf(slot));
  return tables;
}

bool ReportsDamage(const SQLite::Exception& error) {
  // The primary code, whether the error carries it alone or extended.
  const int code = error.getErrorCode() & 0xff;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

bool MeansDamage(const SQLite::Exception& error) {
  // The statements are fixed, so a plain error means that a table or a column is missing.
  return ReportsDamage(error) || error.getErrorCode() == SQLITE_ERROR;
}

Database::Database(const std::filesystem::path& file, Tables tables, std::ostream* report)
    : connection_(file.empty() ? ":memory:" : file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                  kBusyTimeoutMs) {
  // A commit is in the log before it is acknowledged, so it outlives the process, yet it does not wait for the disk.
  connection_.exec("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
  // A deleted row is still wiped from its page, which is written anyway, but a page that leaves the tree is not
  // written again only to be wiped: emptying a day's table then frees its pages without writing them.
  connection_.exec("PRAGMA secure_delete = FAST");
  connection_.exec("PRAGMA journal_size_limit = " + std::to_string(kLogBytesKept));
  if (tables == Tables::kReady) return;
  SQLite::Transaction transaction(connection_, SQLite::TransactionBehavior::IMMEDIATE);
  auto version = static_cast<int>(Integer("PRAGMA user_version"));
  const int current = SchemaVersion();
  if (version == current) return;
  if (version > current) throw DamagedDatabase("made by a newer back-end");
  if (version == 0) {
    if (HasRow("SELECT 1 FROM sqlite_master")) throw DamagedDatabase("not a database of this back-end");
    connection_.exec(kFirstSchema);
    version = 1;
  } else if (report) {
    TellUpgrade(*report, file, version, current, Integer("SELECT count(*) FROM profiles"));
  }
  // An upgrade may move every row of a table: with a cache of the default size, it would write its pages out many
  // times over.
  connection_.exec("PRAGMA cache_size = " + std::to_string(kUpgradeCacheKiB));
  for (; version < current; ++version) connection_.exec(Upgrades()[version - 1]);
  connection_.exec("PRAGMA user_version = " + std::to_string(current));
  transaction.commit();
  connection_.exec("PRAGMA cache_size = " + std::to_string(kDefaultCacheKiB));
}

StatementLease::StatementLease(StatementLease&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)),
      in_use_(std::exchange(other.in_use_, nullptr)),
      own_(std::move(other.own_)) {}

StatementLease::~StatementLease() {
  if (!statement_) return;      // moved from
  statement_->tryReset();       // its error, if any, was thrown by the step that met it
  statement_->clearBindings();  // cannot fail
  if (in_use_) *in_use_ = false;
}

Database::KeptStatement::KeptStatement(SQLite::Database& connection, const std::string& sql)
    : statement(connection, sql), writes(MayWrite(connection.getHandle(), sql)) {}

StatementLease Database::Prepared(std::string_view sql) {
  auto found = statements_.find(sql);
  if (found == statements_.end()) {
    const std::string text(sql);
    // Prepared before it is kept, so that a text that fails to prepare leaves nothing behind.
    KeptStatement kept(connection_, text);
    found = statements_.emplace(text, std::move(kept)).first;
  }
  KeptStatement& kept = found->second;
  if (kept.writes) WillWrite();
  if (kept.in_use) {
    return StatementLease(std::make_unique<SQLite::Statement>(connection_, found->first));
  }
  kept.in_use = true;
  return {kept.statement, kept.in_use};
}

bool Database::IsSound() { return connection_.execAndGet("PRAGMA quick_check(1)").getString() == "ok"; }

void Database::WillWrite() const {
  if (reading_) throw WriteNeeded{};
}

void Database::WatchScores() {
  // The hook reads a change's columns by their places, which must then be the same in every table of scores.
  SQLite::Statement column(connection_, "SELECT cid, name FROM pragma_table_info(?)");
  for (const std::string& table : ScoresTables()) {
    int day = -1;
    int board = -1;
    int score = -1;
    column.bind(1, table);
    while (column.executeStep()) {
      const std::string name = column.getColumn(1).getString();
      const int place = column.getColumn(0).getInt();
      if (name == "day") day = place;
      if (name == "board") board = place;
      if (name == "score") score = place;
    }
    column.reset();
    if (day < 0 || board < 0 || score < 0) throw DamagedDatabase("the scores lack a column");
    if (table != ScoresTableOf(kKeptForEver) &&
        (day != day_column_ || board != board_column_ || score != score_column_)) {
      throw DamagedDatabase("the tables of scores differ");
    }
    day_column_ = day;
    board_column_ = board;
    score_column_ = score;
  }
  sqlite3_preupdate_hook(connection_.getHandle(), NoteChange, this);
}

int Database::EmptyScoresTable(const std::string& table) {
  // SQLite frees a table's pages at once only if no hook is to see its rows go; the caller forgets them instead.
  WillWrite();
  sqlite3_preupdate_hook(connection_.getHandle(), nullptr, nullptr);
  struct Watching {
    Database& database;
    ~Watching() { sqlite3_preupdate_hook(database.connection_.getHandle(), NoteChange, &database); }
  } watching{*this};
  connection_.exec("DELETE FROM " + table);
  return connection_.getChanges();
}

bool Database::IsScoresTable(const char* table) {
  const std::string_view name(table);
  return name == kKeptScoresTable || name.starts_with(kDayTablePrefix);
}

void Database::NoteChange(void* database, sqlite3* /*connection*/, int operation, const char* schema, const char* table,
                          long long old_id, long long new_id) {
  if (std::strcmp(schema, "main") != 0 || !IsScoresTable(table)) return;
  auto& self = *static_cast<Database*>(database);
  if (operation != SQLITE_INSERT) self.NoteRow(false, old_id, sqlite3_preupdate_old);
  if (operation != SQLITE_DELETE) self.NoteRow(true, new_id, sqlite3_preupdate_new);
}

void Database::NoteRow(bool added, std::int64_t id, int (*column)(sqlite3*, int, sqlite3_value**)) {
  sqlite3* handle = connection_.getHandle();
  sqlite3_value* day = nullptr;
  sqlite3_value* board = nullptr;
  sqlite3_value* score = nullptr;
  column(handle, day_column_, &day);
  column(handle, board_column_, &board);
  column(handle, score_column_, &score);
  const auto* board_text = reinterpret_cast<const char*>(sqlite3_value_text(board));
  score_changes_.push_back({sqlite3_value_int(day), board_text ? board_text : "", sqlite3_value_int(score), id, added});
}

}  // namespace talvocar::backend
