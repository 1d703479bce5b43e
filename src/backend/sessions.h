#pragma once

#include <string>

#include "backend/database.h"
#include "platform/json_fwd.h"

namespace talvocar::backend {

/// A token that a sign-in gave out and that has not expired.
struct Session {
  ProfileKey owner;
  /// Its last use is dated before `today`: `NoteTokenUse` should date it again.
  bool use_to_note;
};

/// Whether `anonymous_id` has a profile already, so that signing in would make none.
bool HasProfile(Database& database, const std::string& anonymous_id);

/// Finds or makes the profile of `anonymous_id` and gives it a new token, used `today`. The result is the `data` of a
/// sign-in. It also forgets every token unused for more than `token_days` days.
Json OpenSession(Database& database, const std::string& anonymous_id, int today, int token_days);

/// Refuses a token that no sign-in gave out, or that has been unused for more than `token_days` days. Only reads.
Session FindSession(Database& database, const std::string& token, int today, int token_days);

/// Dates the token's last use `today`. A write, to be made at most once a day for each token, apart from what the
/// request itself does: reads stay reads on all other days.
void NoteTokenUse(Database& database, const std::string& token, int today);

}  // namespace talvocar::backend
