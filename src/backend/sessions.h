#pragma once

#include <string>

#include "backend/database.h"
#include "backend/upkeep.h"
#include "platform/json_fwd.h"

namespace talvocar::backend {

/// A token that a sign-in gave out and that has not expired.
struct Session {
  ProfileKey owner;
  /// Its last use was dated before `today`: this one is noted, to be written.
  bool use_noted;
};

/// Whether `anonymous_id` has a profile already, so that signing in would make none.
bool HasProfile(Database& database, const std::string& anonymous_id);

/// Finds or makes the profile of `anonymous_id` and gives it a new token, used `today`. The result is the `data` of a
/// sign-in. It also forgets tokens unused for more than `token_days` days, but none whose use `uses` still holds.
Json OpenSession(Database& database, const std::string& anonymous_id, int today, int token_days, const TokenUses& uses);

/// Refuses a token that no sign-in gave out, or that has been unused for more than `token_days` days, counting the
/// uses that `uses` holds. Only reads: the token's first use of the day goes to `uses`. To be the first read of its
/// transaction.
Session FindSession(Database& database, const std::string& token, int today, int token_days, TokenUses& uses);

}  // namespace talvocar::backend
