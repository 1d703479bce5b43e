#pragma once

#include <array>
#include <optional>

#include "odds/dialog.h"

namespace talvocar::odds {

/// The card dialog, `iO_PICK`: a suit, then a rank.
class O_ODDS_PICK : public Dialog {
 public:
  O_ODDS_PICK(O_APP& app, O_ODDS_CALC& calculator);

  void Open(const CardEntry& entry);

 protected:
  void OnPress(const Press& press) override;

 private:
  static constexpr int kRowSize = kDeadCount;

  /// The centre of a card in a row of `count`.
  static Point RowPlace(int slot, int count);

  void AddRow();
  void AddSuits();
  void AddRank(Rank rank);

  /// Lays out the row of the edited object's cards and frames the selected one.
  void MiseAjourCartesBasses();
  /// Shows the ranks of the chosen suit and marks those that are on the table.
  void InitListeCartes();
  /// Enters that rank of the chosen suit.
  void ValideCard(Rank rank);

  CardEntry entry_;
  std::optional<Suit> CurCoulPick;  ///< The suit on show.

  Text* TXT_HAND;  ///< Names the edited object, hand or not.
  Text* TXT_CARD;
  std::array<CardView*, kRowSize> CB{};  ///< The row.
  std::array<Node*, kRowSize> SELECT{};  ///< The frames of the row.
  Node* dead_note_;
  std::array<CardView*, kSuitCount> COL_CARD{};  ///< The suit tabs.
  // From the two up.
  std::array<CardView*, kRankCount> rank_buttons_{};
  std::array<Node*, kRankCount> rank_hints_{};  ///< Name the empty buttons until a suit is chosen.
  std::array<Node*, kRankCount> PAS{};          ///< Mark the cards that are on the table.
  Node* used_note_;
  Node* short_deck_note_;
};

}  // namespace talvocar::odds
