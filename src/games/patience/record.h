#pragma once

#include <optional>
#include <vector>

#include "games/cards/card.h"
#include "online/champion.h"

namespace talvocar::patience {

/// How a game ended. It is stored and sent as two rows: the grid's card ids, 0 for an empty place, and the totals.
struct Record {
  /// Nothing if a row is missing, or holds what is no card or no total. Either row may be short, and ids beyond the
  /// last place are ignored.
  static std::optional<Record> FromRows(const GameRecord& rows);
  GameRecord ToRows() const;

  /// The total once that many lines were scored. Past the record's last line it stays at the final total.
  int TotalAfter(int lines) const;
  int FinalTotal() const { return totals.empty() ? 0 : totals.back(); }

  std::vector<std::optional<Card>> grid;
  std::vector<int> totals;  ///< The running total after each scored line.
};

}  // namespace talvocar::patience
