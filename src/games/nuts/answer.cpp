/*
 * Keeps the five cards a player picks and works out which cards of a table make up the answer to
 * be shown.
 */
#include "games/nuts/answer.h"

#include <algorithm>

#include "games/cards/nuts.h"

namespace talvocar::nuts {

std::optional<int> AnswerSlots::AddSelectCard(Card card) {
  for (int slot = 0; slot < kHandSize; ++slot) {
    if (TabSelect[slot]) continue;
    TabSelect[slot] = card;
    return slot;
  }
  return std::nullopt;
}

bool AnswerSlots::RemoveSelectCard(Card card) {
  for (auto& slot : TabSelect) {
    // An empty slot never equals a card. Once slot 1 is emptied, the next card added goes there if
    // slot 0 is full.
    if (slot != card) continue;
    slot.reset();
    return true;
  }
  return false;
}

std::optional<Five> AnswerSlots::five() const {
  Five five;
  for (int slot = 0; slot < kHandSize; ++slot) {
    const auto& card = TabSelect[slot];
    if (!card) return std::nullopt;
    five[slot] = *card;
  }
  return five;
}

Five BestFive(std::span<const Card> table) {
  const Nuts nuts = FindNuts(table);
  if (IsSuited(nuts.category())) return nuts.suited_fives().front();
  const auto ranks = nuts.ranks();
  Five five;
  CardSet taken;
  for (int at = 0; at < kHandSize; ++at) {
    // Relies on the table holding a card for every rank asked for. For a pair of kings, taken
    // makes the second search pass over the first king.
    five[at] = *std::ranges::find_if(table, [&](Card card) { return card.rank() == ranks[at] && !taken.Has(card); });
    taken.Add(five[at]);
  }
  return five;
}

CardSet RevealedCards(std::span<const Card> table) {
  const Five best = BestFive(table);
  CardSet revealed(best);
  const Category category = FindNuts(best).category();
  if (IsSuited(category) || category == Category::kStraight || category == Category::kFourOfAKind) return revealed;
  // On K K K 9 9 9 the best five is K K K 9 9, and the third nine lights up too.
  for (const Card card : table) {
    if (std::ranges::find(best, card.rank(), &Card::rank) != best.end()) revealed.Add(card);
  }
  return revealed;
}

}  // namespace talvocar::nuts
