#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"

namespace talvocar {

/// A played game, one row of numbers a hand. Each game says what its rows hold.
using GameRecord = std::vector<std::vector<double>>;

/// In a row that is to be sent, an item that is written as nothing. It reads back as 0.
inline constexpr double kEmptyItem = std::numeric_limits<double>::quiet_NaN();

/// Whether an item of a record from outside is a whole number in that range, and so safe to turn into an `int`.
inline bool IsWholeBetween(double item, int lowest, int highest) {
  return item >= lowest && item <= highest && item == std::trunc(item);
}

/// Yesterday's best player of a game, as the server tells it. Nothing in it has been checked.
struct Champion {
  Game GameCode{};
  GameRecord tabrec;       ///< His recorded game.
  int SelectAvatar = 0;    ///< His avatar number.
  std::string SelectName;  ///< His nickname.
  int SEED = 0;            ///< The seed that dealt his game.
  std::string PLAYER_CODE;
};

/// The server's word on whether a duel or a game of the day may start.
struct StartPermission {
  Game game{};
  PlayMode mode{};
  bool allowed = false;
  std::string refusal;
  int seed = -1;                     ///< The day's seed, when a game of the day is allowed.
  std::optional<Champion> champion;  ///< For a duel, allowed or not.
};

}  // namespace talvocar
