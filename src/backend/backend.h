#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string_view>

#include "backend/connection_pool.h"
#include "backend/database.h"
#include "backend/rankings.h"
#include "backend/sign_up_limit.h"
#include "backend/upkeep.h"
#include "platform/backend_client.h"
#include "platform/runtime.h"
#include "platform/transport.h"

namespace talvocar::backend {

inline constexpr std::size_t kMaxBodyBytes = std::size_t{256} * 1024;
inline constexpr int kDefaultTokenDays = 30;

struct BackendOptions {
  std::filesystem::path database_file;  ///< Empty for a database in memory.
  std::filesystem::path settings_file;  ///< Need not exist.
  std::optional<BackendKeys> keys;      ///< What a sign-in must show; none for the embedded back-end.
  /// New profiles an hour for each address that the requests carry; none for no limit.
  std::optional<int> sign_ups_per_hour;
  int token_days = kDefaultTokenDays;  ///< A token unused for longer is refused.
  /// The week's clean-up and the writing of tokens' uses run on a thread of the back-end's own; when false, only
  /// `FinishUpkeep` and `StepUpkeep` run them, for a test that looks at what the requests alone do.
  bool upkeep_by_itself = true;
  /// Where the operator is told of an upgrade of the tables before it begins, and once that the file turned out
  /// damaged; none for nowhere.
  std::ostream* report = nullptr;
};

struct ScriptCall;
struct Asked;

WireAnswer ErrorAnswer(int status, std::string_view reason);

/// Sign-in and the eleven cloud scripts, whatever carries the requests. Any number of threads may use it at once: a
/// request that only reads runs beside the others, and those that write take turns.
class Backend {
 public:
  using Clock = std::function<WallTime()>;

  /// Throws if the database cannot be opened. The clock may be read by several threads at once; `chance` is drawn only
  /// by a write, one at a time.
  Backend(BackendOptions options, Clock clock, Chance& chance);
  /// Writes the uses of tokens that are still only noted.
  ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  /// A request is one transaction: it is committed before its answer exists, and a refused one changes nothing. Throws
  /// only when the storage fails. Once the file has turned out damaged, every write is refused with 503 before it
  /// begins, and so is every request that meets the damage; the others are answered. `HandleRead`, then if need be
  /// `HandleWrite`.
  WireAnswer Handle(const WireRequest& request);
  /// On the read lane: the answer, or none when the request must write. It waits for no writer: it neither takes the
  /// write turn nor opens a database connection under it.
  std::optional<WireAnswer> HandleRead(const WireRequest& request);
  /// On the write lane: the answer of a request that `HandleRead` gave back.
  WireAnswer HandleWrite(const WireRequest& request);

  /// Does in the calling thread what is left of the upkeep as of now: the clean-up of the days older than a week and
  /// the writing of the tokens' noted uses. For tests, and before a look at the tables.
  void FinishUpkeep();
  /// One short step of it in the calling thread; true if more is due.
  bool StepUpkeep();

  /// Whether a request, the upkeep or the copier of the log has found the file damaged.
  bool damaged() const { return connections_.damage().seen(); }

  /// For a look at the tables between requests. What is written through it escapes the rankings.
  Database& database() { return connections_.first(); }
  const Rankings& rankings() const { return rankings_; }

 private:
  using ScriptRun = Json (*)(const ScriptCall&);
  /// What a request does inside its transaction, given the rankings' moment noted before it began.
  using Work = std::function<Json(Database&, std::uint64_t moment)>;

  /// The work of what `request` asks, which `ReadRequest` read.
  Work WorkOf(const Asked& asked, const WireRequest& request);
  /// The answer of a read transaction, or none if the work turned out to write or the rankings kept moving.
  std::optional<Json> TryReading(Database& database, const Work& work);
  Json Write(Database& database, const Work& work);
  Json SignIn(Database& database, const Json& body, const std::string& address);
  Json RunScript(Database& database, ScriptRun script, const std::string& token, const Json& body,
                 std::uint64_t moment);
  /// UTC days since the Unix epoch.
  int Today() const;
  /// Wakes the upkeep on the first request of a day, so that it lets go of the day a week old.
  void NoteDay(int today);
  /// One step of the upkeep: a batch of the noted uses of tokens, else up to a thousand old rows. False if none was
  /// due. Refused, as its writes are, once the file has turned out damaged.
  bool RunUpkeepStep();
  /// What `RunUpkeepStep` does, apart from noting the damage that it meets.
  bool RunUpkeepWork();
  /// Throws the refusal of every write once the file has turned out damaged.
  void RefuseIfDamaged() const;

  BackendOptions options_;
  Clock clock_;
  Chance& chance_;
  ConnectionPool connections_;
  Rankings rankings_;
  std::optional<SignUpLimit> sign_ups_;
  TokenUses token_uses_;
  /// The latest day that a request has seen, and the day for which the clean-up found nothing left to delete.
  std::atomic<int> latest_day_;
  int cleaned_day_;
  /// Last, so that its thread ends before what it uses.
  Upkeep upkeep_;
};

}  // namespace talvocar::backend
