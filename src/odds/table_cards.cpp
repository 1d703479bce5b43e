/*
 * Creates the card views of a table, places them and shows cards in them. AddTo has to run first,
 * since the other two methods use the pointers it stores. Arranging and showing are independent,
 * so a layout can change without the cards being set again.
 */
#include "odds/table_cards.h"

namespace talvocar::odds {
namespace {

void AddRow(Node& parent, const std::string& prefix, std::span<CardView*> views) {
  for (std::size_t i = 0; i < views.size(); ++i) {
    views[i] = &parent.Add<CardView>(prefix + std::to_string(i + 1), Point{}, 1, CardView::Blank::kEmptyPlace);
  }
}

void ArrangeRow(const CardRow& row, std::span<CardView*> views) {
  for (int i = 0; i < std::ssize(views); ++i) {
    views[i]->MoveTo(row.At(i));
    views[i]->SetScale(row.size);
  }
}

// There must be at least as many places as views. Empty places are passed on too, which clears a
// card shown earlier.
void Show(std::span<const Place> places, std::span<CardView*> views) {
  for (std::size_t i = 0; i < views.size(); ++i) views[i]->SetCard(places[i]);
}

}  // namespace

void TableCards::AddTo(Node& parent) {
  for (int hand = 0; hand < kHandCount; ++hand) AddRow(parent, "HAND_" + std::to_string(hand + 1) + "_", hands_[hand]);
  AddRow(parent, "BOARD_", board_);
  AddRow(parent, "FC_", dead_);
}

void TableCards::Arrange(const TableLayout& layout) {
  for (int hand = 0; hand < kHandCount; ++hand) ArrangeRow(layout.Hand(hand), hands_[hand]);
  ArrangeRow(layout.board, board_);
  // ArrangeRow has just put the turn at the plain pitch, so this move must come after it to add
  // the gap.
  board_.back()->MoveTo(layout.Turn());
  ArrangeRow(layout.dead, dead_);
}

void TableCards::AfficheCartes(const Table& table) {
  for (int hand = 0; hand < kHandCount; ++hand) Show(table.TabHands[hand], hands_[hand]);
  Show(table.TabBoard, board_);
  Show(table.TabFlash, dead_);
}

}  // namespace talvocar::odds
