/*
 * Keeps the state of one game: the deck, the three cards on offer, the grid and the lines already
 * scored. One card can complete a row and a column at once, so `ScoreNextLine` hands out one line
 * per call and marks it, and a repeated call finds the next.
 */
#include "games/patience/round.h"

#include "games/cards/evaluation.h"

namespace talvocar::patience {

void Round::DrawFirstCards(SeededGenerator& generator) {
  for (Card& card : tabValNextCards) card = deck_.TireCarte(generator);
}

void Round::NextCard(SeededGenerator& generator) {
  // The new offer is built in full before it is assigned, so the old cards are still there to
  // read: A, B, C becomes B, C and a new card.
  tabValNextCards = {tabValNextCards[1], tabValNextCards[2], deck_.TireCarte(generator)};
}

void Round::Place(int place) {
  CardVal[place] = tabValNextCards.front();
  // Counts cards, not filled places: in replace, covering a card uses one up as well.
  ++CardCount;
}

std::optional<ScoredLine> Round::ScoreNextLine() {
  for (int line = 0; line < kLineCount; ++line) {
    const Line places = PlacesOf(line);
    const std::optional<Five> hand = HandOn(places);
    if (CombiDone[line] || !hand) continue;
    CombiDone[line] = true;
    return ScoredLine{places, CheckCombi(*hand)};
  }
  return std::nullopt;
}

bool Round::CardsIsLock(int place) const {
  // Row flags come first and column flags start at `kHandSize`: row 1, column 3 looks at flags 1
  // and `kHandSize + 3`.
  return variant_ == Variant::kReplace && (CombiDone[RowOf(place)] || CombiDone[kHandSize + ColumnOf(place)]);
}

std::optional<Five> Round::HandOn(const Line& places) const {
  Five hand;
  for (int i = 0; i < kHandSize; ++i) {
    const std::optional<Card> card = CardVal[places[i]];
    if (!card) return std::nullopt;
    hand[i] = *card;
  }
  return hand;
}

Category Round::CheckCombi(const Five& hand) {
  const Category category = EvalMAIN(hand).category();
  // Adds an entry even for a hand worth nothing, because `lines_scored` is the length of this
  // list.
  TabVilainScore.push_back(score() + PointsOf(category));
  return category;
}

}  // namespace talvocar::patience
