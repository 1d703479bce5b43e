#pragma once

#include <array>
#include <string>

#include "games/cards/category.h"
#include "games/cards/rating.h"

namespace talvocar::patience {

/// Places are counted from 0, row by row from the top left.
inline constexpr int kPlaceCount = kHandSize * kHandSize;
/// Lines are counted from 0: the rows from the top, then the columns from the left.
inline constexpr int kLineCount = 2 * kHandSize;

constexpr int RowOf(int place) { return place / kHandSize; }
constexpr int ColumnOf(int place) { return place % kHandSize; }

/// The places of a row or a column, in rising order.
using Line = std::array<int, kHandSize>;

constexpr Line PlacesOf(int line) {
  Line places{};
  for (int i = 0; i < kHandSize; ++i) {
    places[i] = line < kHandSize ? line * kHandSize + i : i * kHandSize + line - kHandSize;
  }
  return places;
}

/// A flush ranks above a straight but pays less, since it is far easier to build on the grid.
constexpr int PointsOf(Category category) {
  constexpr std::array<int, kCategoryCount> kPoints = {1000, 700, 500, 150, 250, 100, 50, 20, 0};
  return kPoints[CombiIndex(category)];
}

/// What the player reads when a line is scored, such as "Full House : 500 Points".
inline std::string LineText(Category category) {
  return std::string(GetNutsLib(category)) + " : " + std::to_string(PointsOf(category)) + " Points";
}

}  // namespace talvocar::patience
