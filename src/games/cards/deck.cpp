/*
 * Turns generator steps into distinct cards, and detects seeds that cycle too early.
 */
#include "games/cards/deck.h"

namespace talvocar {

bool CanDeal(std::int32_t seed) {
  constexpr int kShortCycle = 31;
  SeededGenerator generator{seed};
  for (int step = 0; step < kShortCycle; ++step) generator.RandomSeed();
  // Only cycles of 1 or 31 states are back at their seed here, 31 being prime.
  return generator.seed != seed;
}

Card Deck::TireCarte(SeededGenerator& generator) {
  Card card;
  do {
    card = Card(generator.KwRandomSeed(1, kDeckSize));
  } while (dealt_.Has(card));
  dealt_.Add(card);
  return card;
}

}  // namespace talvocar
