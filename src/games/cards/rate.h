#pragma once

#include <algorithm>
#include <bit>

#include "games/cards/card_set.h"
#include "games/cards/rating.h"

// The one evaluator behind the showdown, the best-five finder and the odds. It needs no table and no heap, and it is in
// a header so that the odds calculator's inner loop can inline it.

namespace talvocar {
namespace rate_detail {

/// The `kCount` highest of `ranks`, which must hold as many.
template <int kCount>
constexpr RankMask Top(RankMask ranks) {
  if constexpr (kCount == 1) {
    return MaskOf(HighestOf(ranks | 1U));
  } else {
    const RankMask top = Top<1>(ranks);
    return top | Top<kCount - 1>(ranks ^ top);
  }
}

constexpr bool HasSeveral(RankMask ranks) { return (ranks & (ranks - 1)) != 0; }

/// Whether `ranks` holds four or more. Without a count instruction on every machine, dropping three is quicker.
constexpr bool HoldsFour(RankMask ranks) {
  for (int dropped = 0; dropped < 3; ++dropped) ranks &= ranks - 1;
  return ranks != 0;
}

/// The top rank of every straight among `ranks`.
template <DeckKind kDeck>
constexpr RankMask StraightTops(RankMask ranks) {
  const RankMask low_ace = ranks / MaskOf(Rank::kAce) * MaskOf(LowestRank(kDeck));
  const RankMask two_in_a_row = ranks & (ranks << 1U | low_ace);
  const RankMask four_in_a_row = two_in_a_row & two_in_a_row << 2U;
  return ranks & four_in_a_row << 1U;
}

/// The best straight flush or flush within one suit, or no hand.
template <DeckKind kDeck>
constexpr Rating RateSuit(RankMask ranks) {
  if (!HoldsFour(ranks & (ranks - 1))) return {};
  const RankMask tops = StraightTops<kDeck>(ranks);
  return tops != 0 ? Rating(kDeck, Category::kStraightFlush, Top<1>(tops))
                   : Rating(kDeck, Category::kFlush, Top<5>(ranks));
}

/// The ranks of which a set holds at least one, two, three and four cards.
struct Repeats {
  RankMask once, twice, thrice, four_times;
};

constexpr Repeats RepeatsIn(CardSet cards) {
  const RankMask h = cards.RanksIn(Suit::kHearts);
  const RankMask s = cards.RanksIn(Suit::kSpades);
  const RankMask d = cards.RanksIn(Suit::kDiamonds);
  const RankMask c = cards.RanksIn(Suit::kClubs);
  return {.once = h | s | d | c,
          .twice = (h & s) | (d & c) | ((h | s) & (d | c)),
          .thrice = (h & s & (d | c)) | (d & c & (h | s)),
          .four_times = h & s & d & c};
}

/// `held` with one more card, of a rank among `rank`.
constexpr Repeats WithOneMore(const Repeats& held, RankMask rank) {
  return {.once = held.once | rank,
          .twice = held.twice | (held.once & rank),
          .thrice = held.thrice | (held.twice & rank),
          .four_times = held.four_times | (held.thrice & rank)};
}

/// The best hand made of equal ranks and kickers alone.
template <DeckKind kDeck>
[[gnu::always_inline]] constexpr Rating RateRepeats(const Repeats& held) {
  if (held.twice == 0) return {kDeck, Category::kHighCard, Top<5>(held.once)};
  if (held.thrice == 0) {
    if (!HasSeveral(held.twice)) return {kDeck, Category::kOnePair, held.twice, Top<3>(held.once ^ held.twice)};
    const RankMask pairs = Top<2>(held.twice);
    return {kDeck, Category::kTwoPair, pairs, Top<1>(held.once ^ pairs)};
  }
  if (held.four_times != 0) {
    const RankMask four = Top<1>(held.four_times);
    return {kDeck, Category::kFourOfAKind, four, Top<1>(held.once ^ four)};
  }
  const RankMask three = Top<1>(held.thrice);
  if (held.twice != three) return {kDeck, Category::kFullHouse, three, Top<1>(held.twice ^ three)};
  return {kDeck, Category::kThreeOfAKind, three, Top<2>(held.once ^ three)};
}

}  // namespace rate_detail

/// The best hand among five cards or more of which `held` counts the ranks, as if no five of them shared a suit.
template <DeckKind kDeck>
[[gnu::always_inline]] constexpr Rating RateRanks(const rate_detail::Repeats& held) {
  const Rating repeats = rate_detail::RateRepeats<kDeck>(held);
  const RankMask tops = rate_detail::StraightTops<kDeck>(held.once);
  return tops == 0 ? repeats : std::max(repeats, Rating(kDeck, Category::kStraight, rate_detail::Top<1>(tops)));
}

/// The best hand among five cards or more, as if no five of them shared a suit.
template <DeckKind kDeck>
[[gnu::always_inline]] constexpr Rating RateRanks(CardSet cards) {
  return RateRanks<kDeck>(rate_detail::RepeatsIn(cards));
}

/// The best flush or straight flush among the cards, or no hand.
template <DeckKind kDeck>
[[gnu::always_inline]] constexpr Rating RateFlushes(CardSet cards) {
  Rating best;
  if (!cards.HasFlush()) return best;
  for (const Suit suit : kSuits) best = std::max(best, rate_detail::RateSuit<kDeck>(cards.RanksIn(suit)));
  return best;
}

/// The rating of the best five among five cards or more. A short deck must hold no rank below six.
template <DeckKind kDeck = DeckKind::kFull>
constexpr Rating Rate(CardSet cards) {
  return std::max(RateRanks<kDeck>(cards), RateFlushes<kDeck>(cards));
}

}  // namespace talvocar
