#include "backend/sessions.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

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

Json OpenSession(Database& database, const std::string& anonymous_id, int today, int token_days,
                 const TokenUses& uses) {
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
  // A token whose use is noted but not yet written shows an older day in the table. When its use was first noted, on
  // `first`, it was allowed, so the table's day is at least `first - token_days`, and it only grows: sparing the
  // tokens dated before `Earliest() - token_days` spares every such token. What is spared is still refused by
  // `FindSession`, so the rule of expiry stays exact; it is forgotten at a later sign-in.
  const int earliest = std::min(today, uses.Earliest().value_or(today));
  database.Execute("DELETE FROM sessions WHERE last_used_day < ?", earliest - token_days);
  return {{"profileId", profile->getColumn("public_id").getString()}, {"token", token}};
}

Session FindSession(Database& database, const std::string& token, int today, int token_days, TokenUses& uses) {
  const std::string hash = HashSecret(token);
  // Looked at before the table is read: a noted use that is no longer here was committed, so the snapshot that the
  // query starts holds it.
  std::optional<int> last_used = uses.Noted(hash);
  const StatementLease session =
      database.Query("SELECT profile, last_used_day FROM sessions WHERE token_hash = ?", hash);
  if (!session->executeStep()) throw Refusal(kStatusUnauthorised, "not signed in");
  const ProfileKey owner = session->getColumn("profile").getInt64();
  const SQLite::Column written = session->getColumn("last_used_day");
  if (!written.isNull()) last_used = std::max(last_used.value_or(written.getInt()), written.getInt());
  // Like an unknown one, so that an expired token tells nothing. A token from before uses were dated has none: this
  // use dates it.
  if (last_used && today - *last_used > token_days) throw Refusal(kStatusUnauthorised, "not signed in");
  if (last_used == today) return {owner, false};
  uses.Note(hash, today);
  return {owner, true};
}

}  // namespace talvocar::backend
