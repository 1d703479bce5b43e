#pragma once

#include <array>
#include <compare>
#include <cstdint>

#include "games/cards/card.h"
#include "games/cards/card_set.h"
#include "games/cards/category.h"

namespace talvocar {

inline constexpr int kHandSize = 5;

/// The five cards of a poker hand.
using Five = std::array<Card, kHandSize>;

/// The lowest rank of a deck. The ace also plays just below it.
constexpr Rank LowestRank(DeckKind deck) { return deck == DeckKind::kShort ? Rank::kSix : Rank::kTwo; }

/// What a hand is worth, packed in one number: the greater rating wins and equal ratings split the pot. Only ratings of
/// the same deck compare.
class Rating {
 public:
  /// No hand at all, which every hand beats.
  constexpr Rating() = default;
  /// `leading` holds the ranks that decide first: the four, the three, the pairs, the top of a straight, or all five of
  /// a flush or a high card. `kickers` holds the others, or the pair of a full house.
  constexpr Rating(DeckKind deck, Category category, RankMask leading, RankMask kickers = 0)
      : bits_(static_cast<std::uint32_t>(deck) << kDeckShift |
              static_cast<std::uint32_t>(kCategoryCount - PlaceOf(category, deck)) << kCodeShift |
              leading << kRankCount | kickers) {}

  /// The strength of the category in its deck: 9 for a straight flush down to 1 for a high card, 0 for no hand.
  constexpr int code() const { return static_cast<int>(bits_ >> kCodeShift & 0xFU); }
  constexpr Category category() const { return CategoryAt(kCategoryCount - code(), deck()); }

  /// The hand's ranks in the order in which they decide, such as 9 9 K 5 2. An ace that plays low comes last.
  std::array<Rank, kHandSize> Ranks() const;

  constexpr auto operator<=>(const Rating&) const = default;
  /// A number that orders ratings as they compare. It fits a signed word, which vector units of every machine compare.
  constexpr std::int32_t Packed() const { return static_cast<std::int32_t>(bits_); }

 private:
  static constexpr int kCodeShift = 2 * kRankCount;
  static constexpr int kDeckShift = kCodeShift + 4;

  constexpr DeckKind deck() const { return static_cast<DeckKind>(bits_ >> kDeckShift); }

  std::uint32_t bits_ = 0;
};

static_assert(Rating(DeckKind::kShort, Category::kStraightFlush, kEveryRank, kEveryRank).Packed() > 0);

}  // namespace talvocar
