#pragma once

#include <cstdint>

#include "games/cards/card.h"
#include "games/cards/card_set.h"
#include "games/cards/seeded_generator.h"

namespace talvocar {

/// Whether a game can be dealt from `seed`. The generator never leaves 0, and it has one cycle of 31 states that
/// reaches only 16 cards: from those 32 seeds a deal would draw for ever. Each of its 14 other cycles has at least
/// 5,461 states and reaches cards 1 to 51 and all 20 table places.
bool CanDeal(std::int32_t seed);

/// The 52 cards of one deal of a scored game. A new deck is full.
class Deck {
 public:
  /// Draws a card, and draws again while it hits one already dealt. Stored games rely on exactly this use of the
  /// generator, although it practically never gives the ace of clubs: so no deck may be asked for more than 51 cards.
  /// The generator's seed must pass `CanDeal`.
  Card TireCarte(SeededGenerator& generator);

 private:
  CardSet dealt_;
};

}  // namespace talvocar
