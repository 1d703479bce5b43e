#pragma once

#include <array>
#include <cstdint>

#include "games/cards/category.h"
#include "odds/table.h"

namespace talvocar::odds {

enum class Street : std::uint8_t { kTurn, kRiver };

/// What became of one hand over the deals of a street. All zero for a hand that is not entered.
struct HandCounts {
  /// Deals won alone.
  int wins = 0;
  /// Deals whose pot it shared.
  int ties = 0;
  /// Deals that it ended in each category, by the category's place in the game's order.
  std::array<int, kCategoryCount> categories{};
};

struct StreetCounts {
  /// A number of deals as a percentage of them all.
  double Percent(int count) const { return static_cast<double>(count) / deals * 100; }
  /// The first of the hands that win the most deals alone.
  int Favourite() const;

  int deals = 0;
  std::array<HandCounts, kHandCount> hands;
};

struct Counts {
  const StreetCounts& By(Street street) const { return street == Street::kTurn ? turn : river; }

  StreetCounts turn;
  StreetCounts river;
};

/// Deals every turn, and every pair of turn and river, that the free cards allow. The table must be ready.
Counts CalcHandValue(const Table& table, DeckKind deck);

}  // namespace talvocar::odds
