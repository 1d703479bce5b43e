#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>

#include "backend/database.h"
#include "backend/rankings.h"
#include "backend/request.h"
#include "platform/chance.h"
#include "platform/json_fwd.h"

namespace talvocar::backend {

/// One run of a cloud script, inside one transaction.
struct ScriptCall {
  Database& database;
  ProfileKey player;  ///< The token's owner: the only player for whom the script acts.
  Request request;
  int today;       ///< UTC days since the Unix epoch.
  Chance& chance;  ///< Drawn only in a write transaction: see `Database::WillWrite`.
  const std::filesystem::path& settings_file;
  const Rankings& rankings;
  std::uint64_t moment;  ///< The rankings' moment, noted before the transaction began: see `Rankings::CountAhead`.
};

Json GetVersion(const ScriptCall& call);

Json UserIdExist(const ScriptCall& call);
Json UserCreateNew(const ScriptCall& call);
Json UserGetInfo(const ScriptCall& call);
Json UserUpdate(const ScriptCall& call);
Json UserNameExist(const ScriptCall& call);
/// Refuses a player who has signed in but made no account yet.
void RequireAccount(const ScriptCall& call);

Json PushLeaderboard(const ScriptCall& call);
Json GetLeaderboard(const ScriptCall& call);

Json ToucheStart(const ScriptCall& call);
Json GetSeed(const ScriptCall& call);
Json SavePartie(const ScriptCall& call);

}  // namespace talvocar::backend
