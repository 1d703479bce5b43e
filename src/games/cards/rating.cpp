/*
 * Unpacks a rating into five ranks, repeating each as often as its category demands.
 */
#include "games/cards/rating.h"

namespace talvocar {
namespace {

std::array<Rank, kHandSize> StraightFrom(Rank top, DeckKind deck) {
  std::array<Rank, kHandSize> ranks{};
  for (int i = 0; i < kHandSize; ++i) {
    const auto rank = static_cast<Rank>(ValueOf(top) - i);
    // From a top of five the last step has value 1, below the two, so the ace closes 5 4 3 2 A.
    ranks[i] = rank < LowestRank(deck) ? Rank::kAce : rank;
  }
  return ranks;
}

/// How many cards of each leading rank the hand holds.
int LeadingCopies(Category category) {
  switch (category) {
    case Category::kFourOfAKind:
      return 4;
    case Category::kFullHouse:
    case Category::kThreeOfAKind:
      return 3;
    case Category::kTwoPair:
    case Category::kOnePair:
      return 2;
    default:
      return 1;
  }
}

}  // namespace

std::array<Rank, kHandSize> Rating::Ranks() const {
  // The mask drops the category and deck bits, which lie above the 13 leading ones.
  const RankMask leading = bits_ >> kRankCount & kEveryRank;
  if (category() == Category::kStraight || category() == Category::kStraightFlush) {
    return StraightFrom(HighestOf(leading), deck());
  }
  std::array<Rank, kHandSize> ranks{};
  int filled = 0;
  const auto append = [&](RankMask mask, int copies) {
    for (; mask != 0; mask ^= std::bit_floor(mask)) {
      for (int copy = 0; copy < copies; ++copy) ranks[filled++] = HighestOf(mask);
    }
  };
  append(leading, LeadingCopies(category()));
  // A full house keeps its pair as one kicker bit, so 9 9 9 K K needs two copies of the king.
  append(bits_ & kEveryRank, category() == Category::kFullHouse ? 2 : 1);
  return ranks;
}

}  // namespace talvocar
