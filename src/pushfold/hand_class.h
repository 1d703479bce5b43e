#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "games/cards/card.h"

namespace talvocar::pushfold {

inline constexpr int kHandClassCount = kRankCount * kRankCount;

/// The rank of a row or column of the 13 x 13 grid: the ace at 0, the deuce at 12.
constexpr Rank RankAt(int line) { return static_cast<Rank>(ValueOf(Rank::kAce) - line); }
constexpr int LineOf(Rank rank) { return ValueOf(Rank::kAce) - ValueOf(rank); }

/// The rank that an upper-case letter or a digit stands for.
std::optional<Rank> GetIDXCard(char letter);

/// A starting hand with its suits forgotten: one of 13 pairs, 78 suited and 78 offsuit hands. In the grid the pairs lie
/// on the diagonal, the suited hands above it and the offsuit hands below it.
class HandClass {
 public:
  /// The pair of aces.
  constexpr HandClass() = default;
  /// The ranks may come in either order. A pair is never suited, whatever `suited` says.
  constexpr HandClass(Rank one, Rank other, bool suited)
      : row_(LineOf(suited ? std::max(one, other) : std::min(one, other))),
        column_(LineOf(suited ? std::min(one, other) : std::max(one, other))) {}
  constexpr HandClass(Card one, Card other) : HandClass(one.rank(), other.rank(), one.suit() == other.suit()) {}

  static constexpr HandClass At(int row, int column) { return {RankAt(row), RankAt(column), row < column}; }
  static constexpr HandClass FromIndex(int index) { return At(index / kRankCount, index % kRankCount); }
  /// Reads what `NameOf` writes.
  static std::optional<HandClass> FromName(std::string_view name);

  constexpr int row() const { return row_; }
  constexpr int column() const { return column_; }
  /// 0 to 168, row by row.
  constexpr int index() const { return row_ * kRankCount + column_; }

  constexpr Rank high() const { return RankAt(std::min(row_, column_)); }
  constexpr Rank low() const { return RankAt(std::max(row_, column_)); }
  constexpr bool suited() const { return row_ < column_; }
  constexpr bool pair() const { return row_ == column_; }

  constexpr bool operator==(const HandClass&) const = default;

 private:
  int row_ = 0;
  int column_ = 0;
};

/// "AA", "AKs" or "AKo".
std::string NameOf(HandClass hand);

/// Every class, row by row.
inline constexpr auto kHandClasses = [] {
  std::array<HandClass, kHandClassCount> all;
  for (int index = 0; index < kHandClassCount; ++index) all[index] = HandClass::FromIndex(index);
  return all;
}();

/// One value for each class.
template <class Cell>
class HandGrid {
 public:
  constexpr Cell& operator[](HandClass hand) { return cells_[hand.index()]; }
  constexpr const Cell& operator[](HandClass hand) const { return cells_[hand.index()]; }

  constexpr auto begin() const { return cells_.begin(); }
  constexpr auto end() const { return cells_.end(); }

  bool operator==(const HandGrid&) const = default;

 private:
  std::array<Cell, kHandClassCount> cells_{};
};

}  // namespace talvocar::pushfold
