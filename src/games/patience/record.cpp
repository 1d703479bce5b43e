/*
 * Turns the end of a game into two rows of numbers and back, checks each number it reads, and
 * looks up the total that stood after a given count of lines.
 */
#include "games/patience/record.h"

#include <algorithm>
#include <limits>

#include "games/patience/lines.h"

namespace talvocar::patience {

std::optional<Record> Record::FromRows(const GameRecord& rows) {
  if (rows.size() < 2) return std::nullopt;
  Record record;
  for (const double id : rows[0]) {
    // Stands before the range check, so that a number past the last place is tolerated even if it
    // is no card.
    if (record.grid.size() == kPlaceCount) break;
    if (!IsWholeBetween(id, 0, kDeckSize)) return std::nullopt;
    record.grid.push_back(Card::FromId(static_cast<int>(id)));
  }
  for (const double total : rows[1]) {
    if (!IsWholeBetween(total, 0, std::numeric_limits<int>::max())) return std::nullopt;
    record.totals.push_back(static_cast<int>(total));
  }
  return record;
}

GameRecord Record::ToRows() const {
  GameRecord rows(2);
  for (const std::optional<Card>& card : grid) rows[0].push_back(card ? card->id() : 0);
  rows[1].assign(totals.begin(), totals.end());
  return rows;
}

int Record::TotalAfter(int lines) const {
  const int known = std::min(lines, static_cast<int>(totals.size()));
  // With totals 10, 30, 45, two lines give `totals[1]`, 30, and nine lines give 45. `lines` must
  // not be negative.
  return known == 0 ? 0 : totals[known - 1];
}

}  // namespace talvocar::patience
