#include "games/nuts/deal.h"

#include <algorithm>

#include "games/cards/deck.h"

namespace talvocar::nuts {
namespace {

int DrawPlace(const std::vector<int>& taken, SeededGenerator& generator) {
  // A draw practically never gives its upper bound, so only the wider second try reaches the last place.
  int place = generator.KwRandomSeed(0, kPlaceCount - 1);
  while (place == kPlaceCount || std::ranges::find(taken, place) != taken.end()) {
    place = generator.KwRandomSeed(0, kPlaceCount);
  }
  return place;
}

}  // namespace

Deal GenereListeCartes(int count, SeededGenerator& generator) {
  Deal deal;
  for (int drawn = 0; drawn < count; ++drawn) deal.places.push_back(DrawPlace(deal.places, generator));
  Deck deck;
  for (int drawn = 0; drawn < count; ++drawn) deal.cards.push_back(deck.TireCarte(generator));
  return deal;
}

}  // namespace talvocar::nuts
