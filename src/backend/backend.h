#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "backend/connection_pool.h"
#include "backend/database.h"
#include "backend/rankings.h"
#include "backend/sign_up_limit.h"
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

  /// A request is one transaction: it is committed before its answer exists, and a refused one changes nothing. Throws
  /// only when the storage fails. `HandleRead`, then if need be `HandleWrite`.
  WireAnswer Handle(const WireRequest& request);
  /// On the read lane: the answer, or none when the request must write. It waits for no writer: it neither takes the
  /// write turn nor opens a database connection under it.
  std::optional<WireAnswer> HandleRead(const WireRequest& request);
  /// On the write lane: the answer of a request that `HandleRead` gave back.
  WireAnswer HandleWrite(const WireRequest& request);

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

  BackendOptions options_;
  Clock clock_;
  Chance& chance_;
  ConnectionPool connections_;
  Rankings rankings_;
  std::optional<SignUpLimit> sign_ups_;
};

}  // namespace talvocar::backend
