#pragma once

#include <string>

#include "backend/database.h"
#include "platform/json_fwd.h"

namespace talvocar::backend {

/// Finds or makes the profile of `anonymous_id` and gives it a new token. The result is the `data` of a sign-in.
Json OpenSession(Database& database, const std::string& anonymous_id);

/// Refuses a token that no sign-in gave out.
ProfileKey OwnerOfToken(Database& database, const std::string& token);

}  // namespace talvocar::backend
