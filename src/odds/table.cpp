/*
 * Answers questions about the cards laid out and takes cards back off. The hands, board and dead
 * cards differ in length, so the helpers work on spans of places and skip the empty ones.
 */
#include "odds/table.h"

#include <algorithm>

namespace talvocar::odds {

int CountEntered(std::span<const Place> places) {
  return static_cast<int>(std::count_if(places.begin(), places.end(), [](Place place) { return place.has_value(); }));
}

CardSet CardsIn(std::span<const Place> places) {
  CardSet cards;
  for (const Place& place : places) {
    if (place) cards.Add(*place);
  }
  return cards;
}

bool Table::IsReady() const {
  const auto some_hand_holds = [this](int cards) {
    return std::any_of(TabHands.begin(), TabHands.end(), [&](const auto& hand) { return CountEntered(hand) == cards; });
  };
  // The turn does not matter here. Hands of 2, 0 and 0 cards are ready, but 2, 1 and 0 are not.
  return CountEntered(flop()) == kFlopSize && some_hand_holds(2) && !some_hand_holds(1);
}

CardSet Table::UsedCards() const {
  CardSet used = CardsIn(TabBoard) | CardsIn(TabFlash);
  for (const auto& hand : TabHands) used = used | CardsIn(hand);
  return used;
}

void Table::Remove(Card card) {
  // Compares whole places, so empty ones never match, and a card that is not on the table changes
  // nothing.
  const auto remove_from = [card](auto& places) { std::replace(places.begin(), places.end(), Place(card), Place()); };
  for (auto& hand : TabHands) remove_from(hand);
  remove_from(TabBoard);
  remove_from(TabFlash);
}

}  // namespace talvocar::odds
