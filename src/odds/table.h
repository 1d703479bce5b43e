#pragma once

#include <array>
#include <optional>
#include <span>

#include "games/cards/card.h"
#include "games/cards/card_set.h"

namespace talvocar::odds {

inline constexpr int kHandCount = 3;
inline constexpr int kFlopSize = 3;
inline constexpr int kDeadCount = 4;

/// Where a card can lie; empty until one is entered.
using Place = std::optional<Card>;

/// How many of the places hold a card.
int CountEntered(std::span<const Place> places);

/// The cards that the player has laid out. No card lies in two places.
struct Table {
  std::span<const Place> flop() const { return std::span(TabBoard).first(kFlopSize); }
  const Place& turn() const { return TabBoard.back(); }

  /// Whether a hand, counted from 0, has both its cards.
  bool IsComplete(int hand) const { return CountEntered(TabHands[hand]) == 2; }
  /// The odds can be worked out once there is a flop and a complete hand, and no hand has just one card.
  bool IsReady() const;
  /// Every card of the hands, the board and the dead cards.
  CardSet UsedCards() const;

  /// Takes the card off the table, wherever it lies.
  void Remove(Card card);

  bool operator==(const Table&) const = default;

  /// The two cards of each hand.
  std::array<std::array<Place, 2>, kHandCount> TabHands;
  /// The flop, then the turn. The river is never entered.
  std::array<Place, kFlopSize + 1> TabBoard;
  /// The dead cards: seen, and so out of the deck.
  std::array<Place, kDeadCount> TabFlash;
};

/// The cards in those places.
CardSet CardsIn(std::span<const Place> places);

}  // namespace talvocar::odds
