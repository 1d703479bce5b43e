#pragma once

#include <array>
#include <optional>
#include <span>

#include "games/cards/card_set.h"
#include "games/cards/rating.h"

namespace talvocar::nuts {

/// The five slots into which the player picks his cards.
class AnswerSlots {
 public:
  /// Puts the card into the first empty slot and returns that, 0 to 4. With all five full it does nothing.
  std::optional<int> AddSelectCard(Card card);
  /// Empties the slot that holds the card. Returns whether one did.
  bool RemoveSelectCard(Card card);

  /// The cards in slot order, once no slot is empty.
  std::optional<Five> five() const;

 private:
  std::array<std::optional<Card>, kHandSize> TabSelect;  ///< The slots.
};

/// One five that makes the nuts of `table`, in the order in which its cards decide. Where any card of a rank will do,
/// it takes the first ones of `table`.
Five BestFive(std::span<const Card> table);

/// The cards that light up when the time has run out: `BestFive` and, for a hand of pairs and threes, every other card
/// that could stand in for one of them.
CardSet RevealedCards(std::span<const Card> table);

}  // namespace talvocar::nuts
