#include "odds/enumeration.h"

#include <algorithm>
#include <span>

#include "games/cards/rate.h"

namespace talvocar::odds {
namespace {

/// A card that can still come, in the forms that the inner loop needs.
struct NextCard {
  NextCard() = default;
  explicit NextCard(Card card)
      : set(card), mask(MaskOf(card.rank())), suit(card.suit()), suit_bit(1U << IndexOf(card.suit())) {}

  CardSet set;
  RankMask mask = 0;
  Suit suit{};
  unsigned suit_bit = 0;
  /// How many cards of this rank come from this one on, itself included.
  std::size_t rank_left = 1;
};

/// The cards that can still come, those of one rank together.
class FreeCards {
 public:
  FreeCards(const Table& table, DeckKind deck) {
    const CardSet used = table.UsedCards();
    for (int rank = ValueOf(LowestRank(deck)); rank <= ValueOf(Rank::kAce); ++rank) {
      const std::size_t first = count_;
      for (const Suit suit : kSuits) {
        const Card card(static_cast<Rank>(rank), suit);
        if (!used.Has(card)) cards_[count_++] = NextCard(card);
      }
      for (std::size_t i = first; i < count_; ++i) cards_[i].rank_left = count_ - i;
    }
  }

  std::span<const NextCard> all() const { return std::span(cards_).first(count_); }

 private:
  std::array<NextCard, kDeckSize> cards_;
  std::size_t count_ = 0;
};

/// One hand's rating for each of the last cards. Those of a hand that is not entered stay below every real one.
using Ratings = std::array<Rating, kDeckSize>;

void CountPots(const std::array<Ratings, kHandCount>& ratings, int deals, StreetCounts& street) {
  for (int hand = 0; hand < kHandCount; ++hand) {
    const Ratings& own = ratings[hand];
    const Ratings& left = ratings[(hand + 1) % kHandCount];
    const Ratings& right = ratings[(hand + 2) % kHandCount];
    int wins = 0;
    int ties = 0;
    for (int deal = 0; deal < deals; ++deal) {
      const std::int32_t rival = std::max(left[deal].Packed(), right[deal].Packed());
      wins += own[deal].Packed() > rival ? 1 : 0;
      ties += own[deal].Packed() == rival ? 1 : 0;
    }
    street.hands[hand].wins += wins;
    street.hands[hand].ties += ties;
  }
  street.deals += deals;
}

template <DeckKind kDeck>
class Enumeration {
 public:
  explicit Enumeration(const Table& table) : table_(table) {
    for (int hand = 0; hand < kHandCount; ++hand) hole_cards_[hand] = CardsIn(table.TabHands[hand]);
  }

  Counts Run() {
    Counts counts;
    const FreeCards free_cards(table_, kDeck);
    const std::span<const NextCard> free = free_cards.all();
    const CardSet flop = CardsIn(table_.flop());
    if (table_.turn()) {
      const NextCard turn(*table_.turn());
      DealEach(flop, {&turn, 1}, counts.turn);
      DealEach(flop | turn.set, free, counts.river);
    } else {
      DealEach(flop, free, counts.turn);
      // Which of two cards came first changes nothing by the river, so each pair is dealt once.
      for (std::size_t i = 0; i < free.size(); ++i) DealEach(flop | free[i].set, free.subspan(i + 1), counts.river);
    }
    return counts;
  }

 private:
  /// Counts one deal for each of `last_cards` added to `board`.
  void DealEach(CardSet board, std::span<const NextCard> last_cards, StreetCounts& street) {
    for (int hand = 0; hand < kHandCount; ++hand) {
      if (hole_cards_[hand] == CardSet()) continue;
      const CardSet held = board | hole_cards_[hand];
      const rate_detail::Repeats repeats = rate_detail::RepeatsIn(held);
      // One more card makes a new flush only in a suit that already holds four; flushes of the other suits stay.
      const Rating flush_held = RateFlushes<kDeck>(held);
      unsigned flush_suits = 0;
      for (const Suit suit : kSuits)
        flush_suits |= rate_detail::HoldsFour(held.RanksIn(suit)) ? 1U << IndexOf(suit) : 0;
      // Only a flush can tell two cards of one rank apart: the hand is rated once for each run of a rank, and its
      // categories are counted by the run.
      std::array<int, kCategoryCount>& categories = street.hands[hand].categories;
      const auto place = [](Rating rating) { return kCategoryCount - rating.code(); };
      for (std::size_t run = 0; run < last_cards.size();) {
        const std::size_t run_end = run + last_cards[run].rank_left;
        const Rating by_ranks =
            std::max(RateRanks<kDeck>(rate_detail::WithOneMore(repeats, last_cards[run].mask)), flush_held);
        categories[place(by_ranks)] += static_cast<int>(run_end - run);
        for (std::size_t deal = run; deal < run_end; ++deal) {
          const NextCard& next = last_cards[deal];
          Rating rating = by_ranks;
          if ((flush_suits & next.suit_bit) != 0) {
            const Rating flush = rate_detail::RateSuit<kDeck>(held.RanksIn(next.suit) | next.mask);
            if (flush > rating) {
              rating = flush;
              ++categories[place(flush)];
              --categories[place(by_ranks)];
            }
          }
          ratings_[hand][deal] = rating;
        }
        run = run_end;
      }
    }
    CountPots(ratings_, static_cast<int>(last_cards.size()), street);
  }

  const Table& table_;
  std::array<CardSet, kHandCount> hole_cards_;
  std::array<Ratings, kHandCount> ratings_;
};

}  // namespace

int StreetCounts::Favourite() const {
  const auto fewer_wins = [](const HandCounts& a, const HandCounts& b) { return a.wins < b.wins; };
  return static_cast<int>(std::max_element(hands.begin(), hands.end(), fewer_wins) - hands.begin());
}

Counts CalcHandValue(const Table& table, DeckKind deck) {
  return deck == DeckKind::kShort ? Enumeration<DeckKind::kShort>(table).Run()
                                  : Enumeration<DeckKind::kFull>(table).Run();
}

}  // namespace talvocar::odds
