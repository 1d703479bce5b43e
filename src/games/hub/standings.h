#pragma once

#include <optional>
#include <vector>

#include "online/boards.h"

namespace talvocar {

inline constexpr int kTopRows = 5;

/// Which scores a board counts.
enum class Scope { kToday, kAllTime };

constexpr Board BoardOf(PlayMode mode, Scope scope) {
  const bool today = scope == Scope::kToday;
  if (mode == PlayMode::kDuel) return today ? Board::kDuelToday : Board::kDuelAllTime;
  if (mode == PlayMode::kDay) return today ? Board::kDayToday : Board::kDayAllTime;
  return today ? Board::kFreeToday : Board::kAllTime;
}

struct Standing {
  int rank = 0;
  BoardRow row;
  bool own = false;
};

/// A board as one player gets to see it.
struct Standings {
  std::vector<Standing> top;      ///< At most `kTopRows`.
  std::optional<Standing> below;  ///< The player, when he is on the board but not at its top.
  bool takes_part = false;
  bool scores_hidden = false;  ///< Today's contests keep their scores from whoever has yet to play.
};

/// `player` says who is looking; his score is the board's to tell.
Standings StandingsOf(Board kind, const Leaderboard& board, BoardRow player);

}  // namespace talvocar
