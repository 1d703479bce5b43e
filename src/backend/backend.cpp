#include "backend/backend.h"

#include <nlohmann/json.hpp>

#include "backend/scripts.h"
#include "backend/sessions.h"
#include "platform/json_text.h"
#include "platform/secrets.h"

namespace talvocar::backend {
namespace {

/// Noted uses of tokens written in one step of the upkeep: a few milliseconds of the write turn.
constexpr std::size_t kTokenUsesPerStep = 500;

/// Well below the client's limit, so that what a request stores can still be read inside an answer.
constexpr int kMaxRequestDepth = kMaxJsonDepth / 2;

struct Script {
  std::string_view name;
  Json (*run)(const ScriptCall&);
  /// Those that always write start in a write transaction; the others, which may write once in a while (a score that
  /// beats the player's best, a day's first seed), in a read one.
  bool writes;
};

constexpr bool kReads = false;
constexpr bool kWrites = true;

constexpr Script kScripts[] = {
    {"GETVERSION", GetVersion, kReads},           {"USERIDEXIST", UserIdExist, kReads},
    {"USERCREATENEW", UserCreateNew, kWrites},    {"USERGETINFO", UserGetInfo, kReads},
    {"USERNAMEEXIST", UserNameExist, kReads},     {"USERUPDATE", UserUpdate, kWrites},
    {"PUSHLEADERBOARD", PushLeaderboard, kReads}, {"GETLEADERBOARD", GetLeaderboard, kReads},
    {"TOUCHESTART", ToucheStart, kReads},         {"GETSEED", GetSeed, kReads},
    {"SAVEPARTIE", SavePartie, kWrites},
};

/// The script of that name, or null.
const Script* FindScript(std::string_view name) {
  for (const Script& script : kScripts) {
    if (script.name == name) return &script;
  }
  return nullptr;
}

/// Until it ends, what the connection runs may only read.
class ReadingOnly {
 public:
  explicit ReadingOnly(Database& database) : database_(database) { database_.set_reading(true); }
  ~ReadingOnly() { database_.set_reading(false); }
  ReadingOnly(const ReadingOnly&) = delete;
  ReadingOnly& operator=(const ReadingOnly&) = delete;

 private:
  Database& database_;
};

/// A transaction begun and ended by statements that the connection keeps, so that a request compiles neither of them
/// again. Rolled back if it ends without a commit.
class KeptTransaction {
 public:
  /// `begin` is the statement that begins it, deferred or immediate.
  KeptTransaction(Database& database, const char* begin) : database_(database) { database_.Execute(begin); }
  ~KeptTransaction() {
    if (committed_) return;
    try {
      database_.Execute("ROLLBACK");
    } catch (const SQLite::Exception&) {  // NOLINT(bugprone-empty-catch): a failed one was rolled back already
    }
  }
  KeptTransaction(const KeptTransaction&) = delete;
  KeptTransaction& operator=(const KeptTransaction&) = delete;

  void commit() {
    database_.Execute("COMMIT");
    committed_ = true;
  }

 private:
  Database& database_;
  bool committed_ = false;
};

constexpr std::string_view kDamagedReason = "the storage is damaged";

/// Runs a read again, a few times at most, while writes of the board that it counts commit during it; then it runs as
/// a write.
constexpr int kReadAttempts = 4;

Json ParseBody(const std::string& text) {
  if (text.size() > kMaxBodyBytes) throw Refusal(kStatusTooLarge, "the body is too large");
  std::optional<Json> body = ParseJson(text, kMaxRequestDepth);
  if (!body || !body->is_object()) throw Refusal(kStatusBadRequest, "the body is not a JSON record");
  return std::move(*body);
}

/// Takes the data by value, so that the record around it moves it in rather than copying it.
WireAnswer DataAnswer(Json data) { return {kStatusOk, DumpJson({{"status", kStatusOk}, {"data", std::move(data)}})}; }

}  // namespace

/// What a request asks, read before it touches the database.
struct Asked {
  Json body;
  bool signs_in;
  const Script* script;  ///< Null for a sign-in, and for an unknown script, which is refused once the token is checked.

  /// Whether it writes whatever it finds: it then goes to the write lane at once.
  bool AlwaysWrites() const { return signs_in || (script && script->writes); }
};

namespace {

Asked ReadRequest(const WireRequest& request) {
  const std::string_view path = request.path;
  if (path != kSignInPath && !path.starts_with(kScriptsPath)) throw Refusal(kStatusNotFound, "unknown path");
  Asked asked{ParseBody(request.body), path == kSignInPath, nullptr};
  if (!asked.signs_in) asked.script = FindScript(path.substr(kScriptsPath.size()));
  return asked;
}

/// The answer that `run` gives for what `request` asks, or its refusal, which damage that it meets is too.
template <class Run>
auto Answering(const WireRequest& request, DamageWatch& damage, const Run& run)
    -> decltype(run(std::declval<const Asked&>())) {
  try {
    return run(ReadRequest(request));
  } catch (const Refusal& refusal) {
    return ErrorAnswer(refusal.status, refusal.what());
  } catch (const SQLite::Exception& error) {
    if (!damage.Note(error)) throw;
    return ErrorAnswer(kStatusUnavailable, kDamagedReason);
  }
}

}  // namespace

WireAnswer ErrorAnswer(int status, std::string_view reason) {
  return {status, DumpJson({{"status", status}, {"reason", reason}})};
}

Backend::Backend(BackendOptions options, Clock clock, Chance& chance)
    : options_(std::move(options)),
      clock_(std::move(clock)),
      chance_(chance),
      connections_(options_.database_file, ConnectionPool::kMostLogPages, options_.report),
      latest_day_(Today()),
      // A database in memory starts empty: only a file may hold days to let go, left by a run that ended.
      cleaned_day_(options_.database_file.empty() ? latest_day_.load() : latest_day_ - 1),
      upkeep_([this] { return RunUpkeepStep(); }, options_.upkeep_by_itself) {
  rankings_.Load(connections_.first());
  if (options_.sign_ups_per_hour) sign_ups_.emplace(*options_.sign_ups_per_hour);
  upkeep_.Wake();
}

Backend::~Backend() {
  upkeep_.Stop();
  try {
    while (!token_uses_.Take(1).empty()) StepUpkeep();
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): a lost use only makes the token look older
  }
}

void Backend::FinishUpkeep() {
  NoteDay(Today());
  upkeep_.Finish();
}

bool Backend::StepUpkeep() { return upkeep_.StepOnce(); }

void Backend::NoteDay(int today) {
  int latest = latest_day_.load(std::memory_order_relaxed);
  while (today > latest) {
    if (latest_day_.compare_exchange_weak(latest, today)) return upkeep_.Wake();
  }
}

void Backend::RefuseIfDamaged() const {
  // Whatever it wrote on a damaged file might never be read again.
  if (damaged()) throw Refusal(kStatusUnavailable, std::string(kDamagedReason));
}

bool Backend::RunUpkeepStep() {
  RefuseIfDamaged();
  try {
    return RunUpkeepWork();
  } catch (const SQLite::Exception& error) {
    connections_.damage().Note(error);
    throw;
  }
}

bool Backend::RunUpkeepWork() {
  const TokenUses::Batch uses = token_uses_.Take(kTokenUsesPerStep);
  const int today = latest_day_.load();
  if (uses.empty() && cleaned_day_ == today) return false;
  const ConnectionPool::Lease database = connections_.Take();
  if (!uses.empty()) {
    Write(*database, [&](Database& writing, std::uint64_t /*moment*/) {
      WriteTokenUses(writing, uses);
      return Json();
    });
    token_uses_.Written(uses);
    return true;
  }
  // The clean-up writes many pages: it leaves the disk time to take them, so that the writers never wait for the log.
  connections_.WaitForShortLog();
  if (const std::optional<OldTable> old = FindOldTable(*database, today)) ReadThrough(*database, old->table);
  LetGo let_go;
  Write(*database, [&](Database& writing, std::uint64_t /*moment*/) {
    let_go = ForgetSomeOldDays(writing, today);
    return Json();
  });
  if (let_go.emptied_days) rankings_.ForgetDays(let_go.emptied_days->first, let_go.emptied_days->second);
  if (let_go.rows == 0) cleaned_day_ = today;
  return true;
}

WireAnswer Backend::Handle(const WireRequest& request) {
  std::optional<WireAnswer> answer = HandleRead(request);
  return answer ? std::move(*answer) : HandleWrite(request);
}

std::optional<WireAnswer> Backend::HandleRead(const WireRequest& request) {
  return Answering(request, connections_.damage(), [&](const Asked& asked) -> std::optional<WireAnswer> {
    if (asked.AlwaysWrites()) return std::nullopt;
    const ConnectionPool::Lease database = connections_.Take();
    std::optional<Json> data = TryReading(*database, WorkOf(asked, request));
    if (!data) return std::nullopt;
    return DataAnswer(std::move(*data));
  });
}

WireAnswer Backend::HandleWrite(const WireRequest& request) {
  return Answering(request, connections_.damage(), [&](const Asked& asked) {
    const ConnectionPool::Lease database = connections_.Take();
    return DataAnswer(Write(*database, WorkOf(asked, request)));
  });
}

Backend::Work Backend::WorkOf(const Asked& asked, const WireRequest& request) {
  return [this, &asked, &request](Database& database, std::uint64_t moment) {
    return asked.signs_in
               ? SignIn(database, asked.body, request.address)
               : RunScript(database, asked.script ? asked.script->run : nullptr, request.token, asked.body, moment);
  };
}

std::optional<Json> Backend::TryReading(Database& database, const Work& work) {
  const ReadingOnly reading(database);
  for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
    // Noted before the transaction's snapshot, which its first read takes.
    const std::uint64_t moment = rankings_.Moment();
    KeptTransaction transaction(database, "BEGIN DEFERRED");
    try {
      Json data = work(database, moment);
      transaction.commit();
      return data;
    } catch (const WriteNeeded&) {
      return std::nullopt;
    } catch (const RankingsMoved&) {  // NOLINT(bugprone-empty-catch): it runs again
    }
  }
  return std::nullopt;
}

Json Backend::Write(Database& database, const Work& work) {
  RefuseIfDamaged();
  const std::unique_lock turn = connections_.TakeWriteTurn();
  database.TakeScoreChanges();  // what a refused write left behind was rolled back
  KeptTransaction transaction(database, "BEGIN IMMEDIATE");
  // No write of scores commits while this one holds the turn, so the moment stays.
  Json data = work(database, rankings_.Moment());
  // Another request may have met damage meanwhile, on pages that this one wrote over.
  RefuseIfDamaged();
  // Still in the write turn, so that the rankings follow the commits in their order.
  rankings_.Commit(database.TakeScoreChanges(), [&] { transaction.commit(); });
  connections_.Committed();
  return data;
}

Json Backend::SignIn(Database& database, const Json& body, const std::string& address) {
  const Request request(body);
  if (const std::optional<BackendKeys>& keys = options_.keys) {
    const bool right_app = SameSecret(request.Text("appId", kMaxBodyBytes), keys->app_id);
    const bool right_key = SameSecret(request.Text("secretKey", kMaxBodyBytes), keys->secret_key);
    if (!right_app || !right_key) throw Refusal(kStatusUnauthorised, "wrong application id or secret key");
  }
  request.CheckClaims({"profileId"});
  const std::string anonymous_id = request.Text("anonymousId");
  Request::Require(!anonymous_id.empty(), "anonymousId");
  // Only a new profile counts: a player who signs in again is never refused.
  const bool limited = sign_ups_ && !address.empty();
  if (limited && !HasProfile(database, anonymous_id) && !sign_ups_->Allow(address, clock_())) {
    throw Refusal(kStatusTooManyRequests, "too many new players from this address");
  }
  return OpenSession(database, anonymous_id, Today(), options_.token_days, token_uses_);
}

Json Backend::RunScript(Database& database, ScriptRun script, const std::string& token, const Json& body,
                        std::uint64_t moment) {
  const int today = Today();
  NoteDay(today);
  const Session session = FindSession(database, token, today, options_.token_days, token_uses_);
  if (!script) throw Refusal(kStatusNotFound, "unknown script");
  // Once a day at most: the upkeep writes it, so that the request stays a read.
  if (session.use_noted) upkeep_.Wake();
  const ScriptCall call{database, session.owner,          Request(body), today,
                        chance_,  options_.settings_file, rankings_,     moment};
  return {{"response", script(call)}};
}

int Backend::Today() const {
  return static_cast<int>(std::chrono::floor<std::chrono::days>(clock_()).time_since_epoch().count());
}

}  // namespace talvocar::backend
