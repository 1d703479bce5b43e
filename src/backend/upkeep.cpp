#include "backend/upkeep.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <string>

#include "backend/boards.h"

namespace talvocar::backend {
namespace {

/// How long one step of the clean-up deletes for, under the write turn, before it commits: it goes on in chunks of
/// rows until then.
constexpr auto kStepTime = std::chrono::milliseconds(4);
/// A recorded game spans several pages, so a chunk of them holds fewer.
constexpr int kScoresPerChunk = 50;
constexpr int kRecordsPerChunk = 10;
/// Rows that one step deletes at most, however fast the machine: a step's size does not hang on its speed.
constexpr int kMostRowsPerStep = 1000;
/// The pause between two steps, in which the writers that queued for the turn get it: half as long as a step, as
/// 400 writes a second take a sixth of the turn.
constexpr auto kPause = std::chrono::milliseconds(2);

}  // namespace

std::optional<OldTable> FindOldTable(Database& database, int today) {
  for (const std::string& table : ScoresTables()) {
    if (table == ScoresTableOf(kKeptForEver)) continue;
    // Apart, each is a single step down an index that leads with the day; together they would read the whole table.
    const StatementLease days =
        database.Query(OnTable("SELECT (SELECT min(day) FROM {table}), (SELECT max(day) FROM {table})", table));
    days->executeStep();
    if (days->getColumn(0).isNull() || days->getColumn(1).getInt() >= today - kDaysKept) continue;
    return OldTable{table, days->getColumn(0).getInt(), days->getColumn(1).getInt()};
  }
  return std::nullopt;
}

void ReadThrough(Database& database, const std::string& table) {
  database.Integer("SELECT count(*) FROM " + table + " NOT INDEXED");
  std::vector<std::string> indexes;
  {
    const StatementLease index = database.Query("SELECT name FROM pragma_index_list(?)", table);
    while (index->executeStep()) indexes.push_back(index->getColumn(0).getString());
  }
  for (const std::string& index : indexes) {
    database.Integer(OnTable("SELECT count(*) FROM {table} INDEXED BY ", table) + index);
  }
}

LetGo ForgetSomeOldDays(Database& database, int today) {
  if (const std::optional<OldTable> old = FindOldTable(database, today)) {
    return {database.EmptyScoresTable(old->table), std::pair(old->first, old->last)};
  }
  // What is left are old rows beside rows of days that are kept, as in a table that a day reached again while the
  // back-end stood still for days, and the recorded games.
  const int oldest = today - kDaysKept;
  const auto end = std::chrono::steady_clock::now() + kStepTime;
  int deleted = 0;
  int chunk = 0;
  do {
    chunk = 0;
    for (const std::string& table : ScoresTables()) {
      database.Execute(
          OnTable("DELETE FROM {table} WHERE id IN (SELECT id FROM {table} WHERE day > ? AND day < ? LIMIT ?)", table),
          kKeptForEver, oldest, kScoresPerChunk);
      chunk = database.connection().getChanges();
      if (chunk > 0) break;
    }
    if (chunk == 0) {
      database.Execute("DELETE FROM records WHERE rowid IN (SELECT rowid FROM records WHERE day < ? LIMIT ?)", oldest,
                       kRecordsPerChunk);
      chunk = database.connection().getChanges();
    }
    deleted += chunk;
  } while (chunk > 0 && deleted < kMostRowsPerStep && std::chrono::steady_clock::now() < end);
  return {deleted, std::nullopt};
}

void TokenUses::Note(const std::string& token_hash, int day) {
  const std::lock_guard noting(lock_);
  const auto [use, added] = uses_.try_emplace(token_hash, Days{day, day});
  if (added) {
    ++count_by_first_day_[day];
  } else {
    use->second.last = std::max(use->second.last, day);
  }
}

std::optional<int> TokenUses::Noted(const std::string& token_hash) const {
  const std::lock_guard looking(lock_);
  const auto use = uses_.find(token_hash);
  if (use == uses_.end()) return std::nullopt;
  return use->second.last;
}

std::optional<int> TokenUses::Earliest() const {
  const std::lock_guard looking(lock_);
  if (count_by_first_day_.empty()) return std::nullopt;
  return count_by_first_day_.begin()->first;
}

TokenUses::Batch TokenUses::Take(std::size_t most) const {
  const std::lock_guard taking(lock_);
  Batch batch;
  batch.reserve(std::min(most, uses_.size()));
  for (auto use = uses_.begin(); use != uses_.end() && batch.size() < most; ++use) {
    batch.emplace_back(use->first, use->second.last);
  }
  return batch;
}

void TokenUses::Written(const Batch& batch) {
  const std::lock_guard forgetting(lock_);
  for (const auto& [hash, day] : batch) {
    const auto use = uses_.find(hash);
    if (use != uses_.end() && use->second.last == day) Forget(use);
  }
}

void TokenUses::Forget(std::unordered_map<std::string, Days>::iterator use) {
  const auto count = count_by_first_day_.find(use->second.first);
  if (--count->second == 0) count_by_first_day_.erase(count);
  uses_.erase(use);
}

void WriteTokenUses(Database& database, const TokenUses::Batch& batch) {
  for (const auto& [hash, day] : batch) {
    database.Execute(
        "UPDATE sessions SET last_used_day = ?1 WHERE token_hash = ?2 AND (last_used_day IS NULL OR last_used_day < "
        "?1)",
        day, hash);
  }
}

Upkeep::Upkeep(std::function<bool()> step, bool by_itself) : step_(std::move(step)) {
  if (by_itself) thread_ = std::thread([this] { Run(); });
}

Upkeep::~Upkeep() { Stop(); }

void Upkeep::Wake() {
  {
    const std::lock_guard waking(lock_);
    due_ = true;
  }
  wanted_.notify_one();
}

void Upkeep::Finish() {
  while (StepOnce()) {
  }
}

bool Upkeep::StepOnce() {
  const std::lock_guard one_at_a_time(stepping_);
  return step_();
}

void Upkeep::Stop() {
  if (!thread_.joinable()) return;
  {
    const std::lock_guard stopping(lock_);
    stopping_ = true;
  }
  wanted_.notify_one();
  thread_.join();
}

void Upkeep::Run() {
  std::unique_lock waiting(lock_);
  while (true) {
    wanted_.wait(waiting, [this] { return due_ || stopping_; });
    if (stopping_) return;
    due_ = false;
    bool more = true;
    while (more) {
      waiting.unlock();
      try {
        more = StepOnce();
      } catch (const std::exception&) {
        more = false;  // the storage failed: the next wake tries again
      }
      waiting.lock();
      if (more && wanted_.wait_for(waiting, kPause, [this] { return stopping_; })) return;
    }
  }
}

}  // namespace talvocar::backend
