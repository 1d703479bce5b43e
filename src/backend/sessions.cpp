#include "backend/sessions.h"

#include <nlohmann/json.hpp>

#include "backend/request.h"
#include "platform/secrets.h"

namespace talvocar::backend {
namespace {

/// A few older tokens stay good, so that a sign-in does not fail the requests that are already under way.
constexpr int kTokensKept = 8;

}  // namespace

Json OpenSession(Database& database, const std::string& anonymous_id) {
  const std::string hash = HashSecret(anonymous_id);
  database.Execute("INSERT OR IGNORE INTO profiles (public_id, anonymous_id_hash) VALUES (?, ?)", RandomUuid(), hash);
  SQLite::Statement profile = database.Query("SELECT id, public_id FROM profiles WHERE anonymous_id_hash = ?", hash);
  profile.executeStep();
  const ProfileKey owner = profile.getColumn("id").getInt64();

  const std::string token = RandomUuid();
  database.Execute("INSERT INTO sessions (profile, token_hash) VALUES (?, ?)", owner, HashSecret(token));
  database.Execute(
      "DELETE FROM sessions WHERE id IN (SELECT id FROM sessions WHERE profile = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
      owner, kTokensKept);
  return {{"profileId", profile.getColumn("public_id").getString()}, {"token", token}};
}

ProfileKey OwnerOfToken(Database& database, const std::string& token) {
  SQLite::Statement session = database.Query("SELECT profile FROM sessions WHERE token_hash = ?", HashSecret(token));
  if (!session.executeStep()) throw Refusal(kStatusUnauthorised, "not signed in");
  return session.getColumn("profile").getInt64();
}

}  // namespace talvocar::backend
