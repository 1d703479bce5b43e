#pragma once

#include <array>
#include <vector>

#include "games/dealer/dealer_rules.h"
#include "stage/geometry.h"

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

/// Where a card that joins the board stands, and at what share of its full size.
struct Spot {
  Point center;
  double scale = 1;

  bool operator==(const Spot&) const = default;
};

/// The spots of the display's substitutions, in their order, on a board whose cards stand at `places`. The cards that
/// share a place overlap from the left, the top winner's on the right, and the card on the right of another lies over
/// it. Every card keeps the rank and suit of the card on its left in view and stays on the stage, and the cards of a
/// place shrink if they must. A card alone at its place stands there at full size.
std::vector<Spot> SpotsOf(const WinningDisplay& display, const std::array<Point, 5>& places);

}  // namespace talvocar::dealer
