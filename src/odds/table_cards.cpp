#include "odds/table_cards.h"

namespace talvocar::odds {
namespace {

void AddRow(Node& parent, const std::string& prefix, const CardRow& row, std::span<CardView*> views) {
  for (int i = 0; i < std::ssize(views); ++i) {
    views[i] = &parent.Add<CardView>(prefix + std::to_string(i + 1), row.At(i), row.size, CardView::Blank::kEmptyPlace);
  }
}

void Show(std::span<const Place> places, std::span<CardView*> views) {
  for (std::size_t i = 0; i < views.size(); ++i) views[i]->SetCard(places[i]);
}

}  // namespace

void TableCards::AddHand(Node& parent, int hand, const CardRow& row) {
  AddRow(parent, "HAND_" + std::to_string(hand + 1) + "_", row, hands_[hand]);
}

void TableCards::AddBoard(Node& parent, const CardRow& row, double turn_gap) {
  AddRow(parent, "BOARD_", row, board_);
  board_.back()->SetX(board_.back()->x() + turn_gap);
}

void TableCards::AddDead(Node& parent, const CardRow& row) { AddRow(parent, "FC_", row, dead_); }

void TableCards::AfficheCartes(const Table& table) {
  for (int hand = 0; hand < kHandCount; ++hand) Show(table.TabHands[hand], hands_[hand]);
  Show(table.TabBoard, board_);
  Show(table.TabFlash, dead_);
}

}  // namespace talvocar::odds
