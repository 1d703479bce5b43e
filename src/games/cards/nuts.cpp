/*
 * Finds the best rating on a table and, where suits matter, lists the fives that reach it.
 */
#include "games/cards/nuts.h"

#include <algorithm>

#include "games/cards/rate.h"

namespace talvocar {

Nuts::Nuts(Rating rating, CardSet cards) : rating_(rating) {
  if (!IsSuited(category())) return;
  const auto wanted = ranks();
  for (const Suit suit : {Suit::kClubs, Suit::kDiamonds, Suit::kSpades, Suit::kHearts}) {
    Five five;
    // These ranks are distinct, so a suit gives one candidate: K J 9 4 2 in clubs, then in
    // diamonds.
    std::transform(wanted.begin(), wanted.end(), five.begin(), [&](Rank rank) { return Card(rank, suit); });
    if (std::all_of(five.begin(), five.end(), [&](Card card) { return cards.Has(card); })) {
      suited_fives_[suited_count_++] = five;
    }
  }
}

bool Nuts::IsMadeBy(const Five& cards) const { return Rate(CardSet(cards)) == rating_; }

Nuts FindNuts(std::span<const Card> cards) {
  const CardSet table(cards);
  return {Rate(table), table};
}

}  // namespace talvocar
