#pragma once

#include <algorithm>
#include <string_view>

#include "games/cards/card_literal.h"
#include "odds/table.h"

namespace talvocar::odds {

/// A table from texts such as "As Ah". An empty text leaves its places empty. Not for outside input.
inline Table TableNamed(std::array<std::string_view, kHandCount> hands, std::string_view board,
                        std::string_view dead = "") {
  const auto lay = [](std::string_view names, std::span<Place> places) {
    const std::vector<Card> cards = CardsNamed(names);
    std::copy(cards.begin(), cards.end(), places.begin());
  };
  Table table;
  for (int hand = 0; hand < kHandCount; ++hand) lay(hands[hand], table.TabHands[hand]);
  lay(board, table.TabBoard);
  lay(dead, table.TabFlash);
  return table;
}

}  // namespace talvocar::odds
