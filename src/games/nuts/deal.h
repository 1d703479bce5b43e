#pragma once

#include <vector>

#include "games/cards/card.h"
#include "games/cards/seeded_generator.h"

namespace talvocar::nuts {

inline constexpr int kPlaceCount = 20;

/// The cards of one hand in the order in which they were drawn. `cards[i]` lies on the table place `places[i]`.
struct Deal {
  std::vector<int> places;  ///< Each 0 to 19.
  std::vector<Card> cards;
};

/// Deals a hand ("makes the list of cards"): first every place, then a card for each from a full deck. Stored games
/// rely on exactly this use of the generator, whose seed must pass `CanDeal`. `count` is at most `kPlaceCount`.
Deal GenereListeCartes(int count, SeededGenerator& generator);

}  // namespace talvocar::nuts
