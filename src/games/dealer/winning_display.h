#pragma once

#include <array>
#include <vector>

#include "games/dealer/dealer_rules.h"

namespace talvocar::dealer {

/// A winner's hole card that takes a place on the board. All three count from 0.
struct Substitution {
  int seat = 0;
  int hole_card = 0;
  int board_place = 0;

  bool operator==(const Substitution&) const = default;
};

/// How the board is turned into the winning five.
struct WinningDisplay {
  std::array<bool, 5> plays{};  ///< Which board cards are part of it. The others make room.
  std::vector<Substitution> substitutions;
};

WinningDisplay PlanWinningDisplay(const Hand& hand, PokerVariant variant);

}  // namespace talvocar::dealer
