#pragma once

#include <array>

#include "art/palette.h"
#include "odds/table.h"
#include "ui/widgets/card_view.h"

namespace talvocar::odds {

/// The felt of the panels that cards lie on.
inline constexpr Color kBoardFelt = art::kFeltCenter.Mixed(art::kFeltEdge, 0.6);

/// Card places side by side.
struct CardRow {
  /// The centre of a place, counted from 0.
  constexpr Point At(int place) const { return {first.x + place * pitch, first.y}; }

  Point first;  ///< The centre of the first place.
  double pitch = 0;
  double size = 1;  ///< As a share of a card's full size.
};

/// Where the cards of a table lie.
struct TableLayout {
  /// `hand` counts from 0.
  constexpr CardRow Hand(int hand) const {
    return {first_hand.first + Point{hand * hand_pitch, 0}, first_hand.pitch, first_hand.size};
  }
  constexpr Point Turn() const { return board.At(kFlopSize) + Point{turn_gap, 0}; }

  CardRow first_hand;
  double hand_pitch = 0;
  CardRow board;
  double turn_gap = 0;  ///< Sets the turn apart from the flop.
  CardRow dead;
};

/// The fourteen cards of a table, as the calculator, its statistics and each saved slot show them.
class TableCards {
 public:
  /// Adds `HAND_1_1` to `HAND_3_2`, `BOARD_1` to `BOARD_4` and `FC_1` to `FC_4` to `parent`.
  void AddTo(Node& parent);
  void Arrange(const TableLayout& layout);
  /// Shows that table's cards.
  void AfficheCartes(const Table& table);

 private:
  std::array<std::array<CardView*, 2>, kHandCount> hands_{};
  std::array<CardView*, kFlopSize + 1> board_{};
  std::array<CardView*, kDeadCount> dead_{};
};

}  // namespace talvocar::odds
