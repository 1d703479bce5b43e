#pragma once

#include <array>
#include <span>

#include "games/cards/card.h"
#include "games/cards/category.h"
#include "games/cards/rating.h"

namespace talvocar {

/// The best hand that can be made from the cards on a table.
class Nuts {
 public:
  /// `rating` must be the best rating among `cards`.
  Nuts(Rating rating, CardSet cards);

  Category category() const { return rating_.category(); }

  /// The ranks in the order in which they decide. An ace that plays low comes last.
  std::array<Rank, kHandSize> ranks() const { return rating_.Ranks(); }

  /// For a flush or a straight flush, every five that makes it: clubs first, then diamonds, spades and hearts. Empty
  /// for the other categories, where any cards of the right ranks will do.
  std::span<const Five> suited_fives() const { return {suited_fives_.data(), suited_count_}; }

  /// Whether five distinct cards of the table, in any order, are as good as the nuts.
  bool IsMadeBy(const Five& cards) const;

 private:
  Rating rating_;
  std::array<Five, kSuitCount> suited_fives_;
  std::size_t suited_count_ = 0;
};

/// Finds the best five among five distinct cards or more.
Nuts FindNuts(std::span<const Card> cards);

}  // namespace talvocar
