#pragma once

#include <span>
#include <string>
#include <vector>

#include "odds/table.h"

namespace talvocar::odds {

/// A rating spelled out. The enumeration compares the ratings themselves, which order hands exactly as these keys do.
struct RatedHand {
  /// The code followed by the five joined by commas, such as "8X,X,X,X,D". The greater text is the better hand.
  std::string ComparisonKey() const;

  /// 9 for a straight flush down to 1 for a high card, in the game's order; 0 when a card is missing.
  int code = 0;
  /// The best five: card codes for a flush or a straight flush, otherwise rank characters with "1" for a low ace.
  std::vector<std::string> five;
};

/// The best hand among six or seven cards in Hold'em.
RatedHand FindNuts(std::span<const Place> cards);
/// The same in short deck.
RatedHand FindNutsShortDeck(std::span<const Place> cards);

}  // namespace talvocar::odds
