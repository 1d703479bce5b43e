#pragma once

#include <string>
#include <string_view>

#include "app/run_state.h"
#include "app/saved_state.h"
#include "online/boards.h"
#include "online/champion.h"
#include "platform/json_fwd.h"

// Reading the back-end's answers. Each reader takes any value, counts what is missing or mistyped as "", 0 or empty,
// and cuts down what is too large to be shown or stored.

namespace talvocar {

/// A name, an id or a date.
std::string ShortTextOf(const Json& value);
/// A text for the player to read.
std::string MessageOf(const Json& value);
/// From milliseconds since the Unix epoch.
WallTime TimeOf(const Json& value);

/// Takes the answer of GETVERSION into the application's state.
void ApplyServerSettings(const Json& settings, SavedState& saved, RunState& run);
/// Whether that answer refuses the application's `version` on the runtime that `platform` names. Versions are compared
/// as texts, not as numbers.
bool IsOutOfDate(const Json& settings, const std::string& version, std::string_view platform);

/// From the answer of GETLEADERBOARD.
Leaderboard ReadLeaderboard(const Json& answer);

/// From the answer of TOUCHESTART.
StartPermission ReadStartPermission(const Json& answer, Game game, PlayMode mode);
/// When the champion of that answer played his game.
std::string ReadChampionDate(const Json& answer);

}  // namespace talvocar
