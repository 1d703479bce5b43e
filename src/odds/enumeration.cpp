#include "odds/enumeration.h"

#include <algorithm>
#include <span>

#include "games/cards/rate.h"

namespace talvocar::odds {
namespace {

/// A card that can still come, in the forms that the inner loop needs.
struct NextCard {
  CardSet set;
  Rank rank{};
};

/// The cards that can still come, those of one rank together.
class FreeCards {
 public:
  FreeCards(const Table& table, DeckKind deck) {
    const CardSet used = table.UsedCards();
    for (int rank = ValueOf(LowestRank(deck)); rank <= ValueOf(Rank::kAce); ++rank) {
      for (const Suit suit : kSuits) {
        const Card card(static_cast<Rank>(rank), suit);
        if (!used.Has(card)) cards_[count_++] = {CardSet(card), card.rank()};
      }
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
      const Rating rival = std::max(left[deal], right[deal]);
      wins += own[deal] > rival ? 1 : 0;
      ties += own[deal] == rival ? 1 : 0;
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
      const NextCard turn{CardSet(*table_.turn()), table_.turn()->rank()};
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
      Rating by_ranks;
      for (std::size_t deal = 0; deal < last_cards.size(); ++deal) {
        const CardSet cards = held | last_cards[deal].set;
        // Only a flush can tell two cards of one rank apart.
        if (deal == 0 || last_cards[deal].rank != last_cards[deal - 1].rank) by_ranks = RateRanks<kDeck>(cards);
        const Rating rating = std::max(by_ranks, RateFlushes<kDeck>(cards));
        ratings_[hand][deal] = rating;
        ++street.hands[hand].categories[kCategoryCount - rating.code()];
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
