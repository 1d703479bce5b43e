#include "backend/backend.h"

#include <SQLiteCpp/Transaction.h>

#include <nlohmann/json.hpp>

#include "backend/scripts.h"
#include "backend/sessions.h"
#include "platform/json_text.h"
#include "platform/secrets.h"

namespace talvocar::backend {
namespace {

/// Well below the client's limit, so that what a request stores can still be read inside an answer.
constexpr int kMaxRequestDepth = kMaxJsonDepth / 2;

struct Script {
  std::string_view name;
  Json (*run)(const ScriptCall&);
};

constexpr Script kScripts[] = {
    {"GETVERSION", GetVersion},           {"USERIDEXIST", UserIdExist},
    {"USERCREATENEW", UserCreateNew},     {"USERGETINFO", UserGetInfo},
    {"USERNAMEEXIST", UserNameExist},     {"USERUPDATE", UserUpdate},
    {"PUSHLEADERBOARD", PushLeaderboard}, {"GETLEADERBOARD", GetLeaderboard},
    {"TOUCHESTART", ToucheStart},         {"GETSEED", GetSeed},
    {"SAVEPARTIE", SavePartie},
};

const Script& FindScript(std::string_view name) {
  for (const Script& script : kScripts) {
    if (script.name == name) return script;
  }
  throw Refusal(kStatusNotFound, "unknown script");
}

Json ParseBody(const std::string& text) {
  if (text.size() > kMaxBodyBytes) throw Refusal(kStatusTooLarge, "the body is too large");
  std::optional<Json> body = ParseJson(text, kMaxRequestDepth);
  if (!body || !body->is_object()) throw Refusal(kStatusBadRequest, "the body is not a JSON record");
  return std::move(*body);
}

}  // namespace

WireAnswer ErrorAnswer(int status, std::string_view reason) {
  return {status, DumpJson({{"status", status}, {"reason", reason}})};
}

Backend::Backend(BackendOptions options, Clock clock, Chance& chance)
    : options_(std::move(options)), clock_(std::move(clock)), chance_(chance), database_(options_.database_file) {
  if (options_.sign_ups_per_hour) sign_ups_.emplace(*options_.sign_ups_per_hour);
}

WireAnswer Backend::Handle(const WireRequest& request) {
  try {
    const std::string_view path = request.path;
    if (path != kSignInPath && !path.starts_with(kScriptsPath)) throw Refusal(kStatusNotFound, "unknown path");
    const Json body = ParseBody(request.body);
    SQLite::Transaction transaction(database_.connection(), SQLite::TransactionBehavior::IMMEDIATE);
    const Json data = path == kSignInPath ? SignIn(body, request.address)
                                          : RunScript(path.substr(kScriptsPath.size()), request.token, body);
    transaction.commit();
    return {kStatusOk, DumpJson({{"status", kStatusOk}, {"data", data}})};
  } catch (const Refusal& refusal) {
    return ErrorAnswer(refusal.status, refusal.what());
  }
}

Json Backend::SignIn(const Json& body, const std::string& address) {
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
  if (limited && !HasProfile(database_, anonymous_id) && !sign_ups_->Allow(address, clock_())) {
    throw Refusal(kStatusTooManyRequests, "too many new players from this address");
  }
  return OpenSession(database_, anonymous_id, Today(), options_.token_days);
}

Json Backend::RunScript(std::string_view name, const std::string& token, const Json& body) {
  const int today = Today();
  const Session session = FindSession(database_, token, today, options_.token_days);
  // Apart from the script's own work, and once a day at most.
  if (session.use_to_note) NoteTokenUse(database_, token, today);
  return {{"response",
           FindScript(name).run({database_, session.owner, Request(body), today, chance_, options_.settings_file})}};
}

int Backend::Today() const {
  return static_cast<int>(std::chrono::floor<std::chrono::days>(clock_()).time_since_epoch().count());
}

}  // namespace talvocar::backend
