#include "odds/enumeration.h"

#include <algorithm>
#include <span>

#include "games/cards/rate.h"

namespace talvocar::odds {
namespace {

/// The cards that can still come, each as a set of one.
class FreeCards {
 public:
  FreeCards(const Table& table, DeckKind deck) {
    const CardSet used = table.UsedCards();
    for (int id = 1; id <= kDeckSize; ++id) {
      const Card card(id);
      if (!used.Has(card) && card.rank() >= LowestRank(deck)) cards_[count_++] = CardSet(card);
    }
  }

  std::span<const CardSet> all() const { return std::span(cards_).first(count_); }

 private:
  std::array<CardSet, kDeckSize> cards_;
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
    const std::span<const CardSet> free = free_cards.all();
    const CardSet flop = CardsIn(table_.flop());
    if (table_.turn()) {
      const CardSet turn(*table_.turn());
      DealEach(flop, {&turn, 1}, counts.turn);
      DealEach(flop | turn, free, counts.river);
    } else {
      DealEach(flop, free, counts.turn);
      // Which of two cards came first changes nothing by the river, so each pair is dealt once.
      for (std::size_t i = 0; i < free.size(); ++i) DealEach(flop | free[i], free.subspan(i + 1), counts.river);
    }
    return counts;
  }

 private:
  /// Counts one deal for each of `last_cards` added to `board`.
  void DealEach(CardSet board, std::span<const CardSet> last_cards, StreetCounts& street) {
    for (int hand = 0; hand < kHandCount; ++hand) {
      if (hole_cards_[hand] == CardSet()) continue;
      const CardSet held = board | hole_cards_[hand];
      for (std::size_t deal = 0; deal < last_cards.size(); ++deal) {
        const Rating rating = Rate<kDeck>(held | last_cards[deal]);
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

Counts CountDeals(const Table& table, DeckKind deck) {
  return deck == DeckKind::kShort ? Enumeration<DeckKind::kShort>(table).Run()
                                  : Enumeration<DeckKind::kFull>(table).Run();
}

}  // namespace talvocar::odds
