#pragma once

#include <array>
#include <string>

#include "games/cards/category.h"
#include "pushfold/hand_class.h"

namespace talvocar::pushfold {

/// A percentage in hundredths, so that shares add up exactly: 8494 is 84.94 %.
using Hundredths = int;
inline constexpr Hundredths kAllDeals = 10000;

/// How often a player ends with each category, from the straight flush down to the high card.
using CategoryShares = std::array<Hundredths, kCategoryCount>;

/// How an all-in before the flop ends against one opponent who holds any two cards.
struct Equity {
  Hundredths win = 0;
  Hundredths tie = 0;
  CategoryShares hand{};
  CategoryShares opponent{};

  constexpr Hundredths loss() const { return kAllDeals - win - tie; }
};

using EquityTable = HandGrid<Equity>;

/// Lays the committed equities out in their grid.
EquityTable CreateTablePeflop();

/// Without trailing zeros: "84.94%", "1.7%", "37%".
std::string EquityText(Hundredths share);

}  // namespace talvocar::pushfold
