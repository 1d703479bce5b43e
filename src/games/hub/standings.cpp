/*
 * Turns a board into what one player sees: its first five rows and, if he is not among them, his
 * own place below.
 */
#include "games/hub/standings.h"

#include <algorithm>

namespace talvocar {

Standings StandingsOf(Board kind, const Leaderboard& board, BoardRow player) {
  Standings standings;
  for (const BoardRow& row : board.TAB) {
    // The rank is the row's position in TAB, so the rows must come best first.
    const int rank = static_cast<int>(standings.top.size()) + 1;
    if (rank > kTopRows) break;
    standings.top.push_back({rank, row, row.player_code == player.player_code});
  }
  const bool at_top = std::ranges::any_of(standings.top, &Standing::own);
  if (!at_top && board.PLAYERSCORE) {
    player.score = board.PLAYERSCORE->score;
    standings.below = {board.PLAYERSCORE->rank, std::move(player), true};
  }
  standings.takes_part = at_top || standings.below;
  standings.scores_hidden = !standings.takes_part && (kind == Board::kDuelToday || kind == Board::kDayToday);
  return standings;
}

}  // namespace talvocar
