#include "backend/sessions.h"

#include <nlohmann/json.hpp>

#include "backend/request.h"
#include "platform/secrets.h"

namespace talvocar::backend {
namespace {

/// A few older tokens stay good, so that a sign-in does not fail the requests that are already under way.
constexpr int kTokensKept = 8;

}  // namespace

bool HasProfile(Database& database, const std::string& anonymous_id) {
  return database.HasRow("SELECT 1 FROM profiles WHERE anonymous_id_hash = ?", HashSecret(anonymous_id));
}

Json OpenSession(Database& database, const std::string& anonymous_id, int today, int token_days) {
  const std::string hash = HashSecret(anonymous_id);
  database.Execute("INSERT OR IGNORE INTO profiles (public_id, anonymous_id_hash) VALUES (?, ?)", RandomUuid(), hash);
  const StatementLease profile = database.Query("SELECT id, public_id FROM profiles WHERE anonymous_id_hash = ?", hash);
  profile->executeStep();
  const ProfileKey owner = profile->getColumn("id").getInt64();

  const std::string token = RandomUuid();
  database.Execute("INSERT INTO sessions (profile, token_hash, last_used_day) VALUES (?, ?, ?)", owner,
                   HashSecret(token), today);
  database.Execute(
      "DELETE FROM sessions WHERE id IN (SELECT id FROM sessions WHERE profile = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
      owner, kTokensKept);
  database.Execute("DELETE FROM sessions WHERE last_used_day < ?", today - token_days);
  return {{"profileId", profile->getColumn("public_id").getString()}, {"token", token}};
}

Session FindSession(Database& database, const std::string& token, int today, int token_days) {
  const StatementLease session =
      database.Query("SELECT profile, last_used_day FROM sessions WHERE token_hash = ?", HashSecret(token));
  if (!session->executeStep()) throw Refusal(kStatusUnauthorised, "not signed in");
  const ProfileKey owner = session->getColumn("profile").getInt64();
  const SQLite::Column last_used = session->getColumn("last_used_day");
  if (last_used.isNull()) return {owner, true};  // a token from before uses were dated: this use dates it
  // Like an unknown one, so that an expired token tells nothing.
  if (today - last_used.getInt() > token_days) throw Refusal(kStatusUnauthorised, "not signed in");
  return {owner, last_used.getInt() != today};
}

void NoteTokenUse(Database& database, const std::string& token, int today) {
  database.Execute("UPDATE sessions SET last_used_day = ? WHERE token_hash = ?", today, HashSecret(token));
}

}  // namespace talvocar::backend
