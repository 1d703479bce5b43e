#pragma once

#include <string>
#include <string_view>

#include "online/champion.h"
#include "platform/runtime.h"

namespace talvocar {

/// Names an uploaded game, and ties the score on today's board to it.
std::string RecordId(Game game, const std::string& player_code, WallTime uploaded);

/// As it is sent: "[2,1,0.5][2,-1,-1]". No rows give "[".
std::string EncodeGameRecord(const GameRecord& rows);

/// The rows of a record's text. An empty item is 0, and one that is no decimal number is NaN.
GameRecord DecodeDataPartieString(std::string_view text);

}  // namespace talvocar
