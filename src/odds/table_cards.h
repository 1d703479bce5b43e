#pragma once

#include <array>

#include "odds/table.h"
#include "ui/widgets/card_view.h"

namespace talvocar::odds {

/// Card places side by side.
struct CardRow {
  /// The centre of a place, counted from 0.
  constexpr Point At(int place) const { return {first.x + place * pitch, first.y}; }

  Point first;  ///< The centre of the first place.
  double pitch = 0;
  double size = 1;  ///< As a share of a card's full size.
};

/// The fourteen cards of a table, as the calculator, its statistics and each saved slot show them.
class TableCards {
 public:
  /// Adds `HAND_n_1` and `HAND_n_2` to `parent`; `hand` counts from 0.
  void AddHand(Node& parent, int hand, const CardRow& row);
  /// Adds `BOARD_1` to `BOARD_4`. The turn stands `turn_gap` further from the flop than its pitch.
  void AddBoard(Node& parent, const CardRow& row, double turn_gap);
  /// Adds `FC_1` to `FC_4`.
  void AddDead(Node& parent, const CardRow& row);

  /// Shows that table's cards, once all the places have been added.
  void AfficheCartes(const Table& table);

 private:
  std::array<std::array<CardView*, 2>, kHandCount> hands_{};
  std::array<CardView*, 4> board_{};
  std::array<CardView*, 4> dead_{};
};

}  // namespace talvocar::odds
