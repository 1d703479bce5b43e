/*
 * Converts a table to card ids and back, with 0 for an empty place. The way back checks the whole
 * record before it lays a card, so a record is taken entire or not at all.
 */
#include "odds/saved_table.h"

#include <algorithm>

#include "games/cards/rating.h"

namespace talvocar::odds {
namespace {

// Ids past the last place stay 0, so a hand fills just the first two.
SavedHand::Ids IdsOf(std::span<const Place> places) {
  SavedHand::Ids ids{};
  std::transform(places.begin(), places.end(), ids.begin(), [](Place place) { return place ? place->id() : 0; });
  return ids;
}

void Lay(const SavedHand::Ids& ids, std::span<Place> places) {
  std::transform(ids.begin(), ids.begin() + places.size(), places.begin(), Card::FromId);
}

// One set spans the hands, the board and the dead cards, so a card in a hand and again on the
// board fails. Zeros are skipped, however many there are.
bool IsSound(const SavedHand& saved, DeckKind deck) {
  CardSet seen;
  for (const SavedHand::Ids& ids : {saved.hands[0], saved.hands[1], saved.hands[2], saved.board, saved.dead}) {
    for (const int id : ids) {
      if (id == 0) continue;
      const Place card = Card::FromId(id);
      if (!card || card->rank() < LowestRank(deck) || seen.Has(*card)) return false;
      seen.Add(*card);
    }
  }
  return true;
}

}  // namespace

SavedHand ToSaved(const Table& table) {
  SavedHand saved{.board = IdsOf(table.TabBoard), .dead = IdsOf(table.TabFlash)};
  for (int hand = 0; hand < kHandCount; ++hand) saved.hands[hand] = IdsOf(table.TabHands[hand]);
  return saved;
}

Table FromSaved(const SavedHand& saved, DeckKind deck) {
  Table table;
  if (!IsSound(saved, deck)) return table;
  for (int hand = 0; hand < kHandCount; ++hand) Lay(saved.hands[hand], table.TabHands[hand]);
  Lay(saved.board, table.TabBoard);
  Lay(saved.dead, table.TabFlash);
  return table;
}

}  // namespace talvocar::odds
