#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "backend/database.h"

namespace talvocar::backend {

/// Only yesterday is ever read again; the margin forgives a clock that was wrong for a while.
inline constexpr int kDaysKept = 7;

/// A table of daily scores that holds days older than `kDaysKept` days before today and no later one, the first and
/// the last of them.
struct OldTable {
  std::string table;
  int first;
  int last;
};

/// The first table of daily scores that holds only days that are no longer kept, if any.
std::optional<OldTable> FindOldTable(Database& database, int today);

/// Reads every page of `table` and of its indexes, so that emptying it under the write turn finds them in memory
/// rather than on the disk, where a day that nobody read for a week may be.
void ReadThrough(Database& database, const std::string& table);

/// What one step of the clean-up let go of.
struct LetGo {
  int rows = 0;  ///< None once nothing old is left.
  /// The first and last day of a table of scores that it emptied without noting its rows.
  std::optional<std::pair<int, int>> emptied_days;
};

/// Lets go of rows that are older than `kDaysKept` days before `today`, in a write. A table of days that holds only
/// old days is emptied at once. Other old scores, then recorded games, are deleted for a few milliseconds, and at most
/// a thousand. It does not matter where a killed run stopped.
LetGo ForgetSomeOldDays(Database& database, int today);

/// The uses of tokens that requests noted, by hash, and that are not yet written: a token's first use of a day leaves
/// its request a read, and the upkeep writes the uses later, many in one short write. Any thread may use it.
class TokenUses {
 public:
  using Batch = std::vector<std::pair<std::string, int>>;

  /// Keeps the later of the days noted for one token; until they are written, it also keeps the first.
  void Note(const std::string& token_hash, int day);
  /// The day of the token's last use that is noted and not yet written, or none.
  std::optional<int> Noted(const std::string& token_hash) const;
  /// The earliest day on which any of the uses not yet written was noted, or none.
  std::optional<int> Earliest() const;
  /// Some of the noted uses, which stay noted until `Written`, so that a request that reads the table before they
  /// are committed still sees them here.
  Batch Take(std::size_t most) const;
  /// Forgets the uses of `batch` once committed, except those noted again for a later day meanwhile.
  void Written(const Batch& batch);

 private:
  struct Days {
    int last;
    int first;
  };

  void Forget(std::unordered_map<std::string, Days>::iterator use);

  mutable std::mutex lock_;
  std::unordered_map<std::string, Days> uses_;
  /// How many of the uses were first noted on each day, for `Earliest`.
  std::map<int, std::size_t> count_by_first_day_;
};

/// Writes the uses of `batch`; a token keeps the latest of the days written for it.
void WriteTokenUses(Database& database, const TokenUses::Batch& batch);

/// Runs the work that is no request's own in short steps on a thread of its own, so that no request waits for it
/// longer than a step. Between two steps it pauses, leaving the write turn to the requests.
class Upkeep {
 public:
  /// `step` does one short piece of the work and tells whether more is due. Without `by_itself`, only `Finish` and
  /// `StepOnce` run it.
  Upkeep(std::function<bool()> step, bool by_itself);
  ~Upkeep();
  Upkeep(const Upkeep&) = delete;
  Upkeep& operator=(const Upkeep&) = delete;

  /// There is work: the thread starts on it.
  void Wake();
  /// Runs steps in the calling thread until none is due; one step at a time runs, here or on the thread.
  void Finish();
  /// Runs one step in the calling thread; true if more is due.
  bool StepOnce();
  /// Ends the thread after the step that it is running; `Finish` and `StepOnce` still work.
  void Stop();

 private:
  void Run();

  std::function<bool()> step_;
  std::mutex stepping_;
  std::mutex lock_;
  std::condition_variable wanted_;
  bool due_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace talvocar::backend
