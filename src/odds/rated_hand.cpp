/*
 * Rates a complete set of cards and spells out its best five as texts. Both public functions run
 * the same template and differ only in the deck they rate by.
 */
#include "odds/rated_hand.h"

#include "games/cards/card_code.h"
#include "games/cards/nuts.h"
#include "games/cards/rate.h"

namespace talvocar::odds {
namespace {

std::vector<std::string> SpellFive(const Nuts& nuts) {
  if (IsSuited(nuts.category())) return ReturnFormateHand(nuts.suited_fives().front());
  std::vector<std::string> five;
  for (const Rank rank : nuts.ranks()) five.emplace_back(1, RankCharacter(rank));
  // An ace at the end of a straight is low: 5, 4, 3, 2, A is spelled 5, 4, 3, 2, 1.
  if (nuts.category() == Category::kStraight && nuts.ranks().back() == Rank::kAce) five.back() = "1";
  return five;
}

template <DeckKind kDeck>
RatedHand RateAndSpell(std::span<const Place> places) {
  // A single empty place is enough to give code 0 and no five.
  if (CountEntered(places) != std::ssize(places)) return {};
  const CardSet cards = CardsIn(places);
  const Rating rating = Rate<kDeck>(cards);
  return {rating.code(), SpellFive(Nuts(rating, cards))};
}

}  // namespace

std::string RatedHand::ComparisonKey() const {
  std::string key = std::to_string(code);
  // No comma follows the code: code 5 with 5, 4, 3, 2, 1 gives "55,4,3,2,1".
  for (std::size_t i = 0; i < five.size(); ++i) key += (i == 0 ? "" : ",") + five[i];
  return key;
}

RatedHand FindNuts(std::span<const Place> cards) { return RateAndSpell<DeckKind::kFull>(cards); }

RatedHand FindNutsShortDeck(std::span<const Place> cards) { return RateAndSpell<DeckKind::kShort>(cards); }

}  // namespace talvocar::odds
