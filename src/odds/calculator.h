#pragma once

#include <array>
#include <vector>

#include "app/modules.h"
#include "odds/card_entry.h"
#include "odds/enumeration.h"
#include "odds/table_cards.h"
#include "stage/text.h"

namespace talvocar::odds {

class HandResult;
class O_ODDS_LOADSAVE;
class O_ODDS_PICK;
class O_ODDS_STATS;

/// The calculator's screen, `iODDS_MAIN`: the table, the chances of each hand, and three dialogs.
class O_ODDS_CALC : public Screen {
 public:
  explicit O_ODDS_CALC(O_APP& app);

  /// Opens on an empty table.
  void Open(DeckKind game);

  // For its dialogs.

  DeckKind game() const { return GAME; }
  const Table& table() const { return table_; }
  /// The counts of the street on show, while the table is ready.
  const StreetCounts& counts() const { return counts_.By(TurnRiver); }
  Street street() const { return TurnRiver; }

  void SetTable(const Table& table);
  void ShowStreet(Street street);
  /// The card dialog's answer: enters the card, then asks for the next one or takes presses again.
  void RetourPicker(const CardEntry& entry, Card card);
  /// Hides the card dialog until the next press, so that the player can look at the table.
  void PickViewMain() { SetPeeking(true); }
  /// The statistics panel is small again.
  void TakeBackFromStatistics();

 protected:
  void OnPress(const Press& press) override;

 private:
  void AddBoard();
  void AddDeadCards();
  void AddHand(int hand);
  void AddTapAreas();
  void AddGuidance();
  void AddButtons();

  void Close();
  void ClearPressedPart(const Press& press);
  /// Opens the card dialog on that part of the table.
  void OpenCardSelector(CardObject object);
  void SetPeeking(bool peeking);

  /// Shows the table, and works its odds out if it is ready.
  void UpdateScreen();
  void UpdatePlaceholders();
  /// Works the odds out and shows them.
  void UpdateStats();
  /// Hides the results of the hands.
  void CacheStats();
  /// Shows the results of the street on show, here and in the statistics panel.
  void AfficheResultatsCalcul();

  DeckKind GAME = DeckKind::kFull;  ///< Hold'em or short deck.
  Table table_;
  Counts counts_;
  Street TurnRiver = Street::kRiver;  ///< The street on show.
  bool peeking_ = false;

  TableCards cards_;
  std::array<HandResult*, kHandCount> results_{};
  std::array<Node*, kCardObjectCount> tap_areas_{};  ///< By `CardObject`.
  Text* TXT_TITLE;
  // What stands in for cards that have not been entered.
  std::array<Node*, kHandCount> TXT_HAND{};
  Node* TXT_FLOP;
  Node* TXT_TURN;
  std::vector<Node*> introduction_;
  Node* waiting_note_;
  // The reset buttons.
  std::array<Node*, kHandCount> RAZ_PLAYER{};
  Node* RAZ_FLOP;
  Node* RAZ_TURN;
  Node* RAZ_FLASH;

  std::vector<Node*> hidden_by_peek_;
  Node* peek_note_;
  Node* DUMMY_COMBI;  ///< Takes the taps on the small statistics panel.
  O_ODDS_STATS* iO_ODDS_STATS_MINI;
  O_ODDS_PICK* iO_PICK;
  O_ODDS_LOADSAVE* iO_LOADSAVE;
};

/// The odds module. It opens the calculator for the game that the menu chose.
class O_ODDS : public Module {
 public:
  explicit O_ODDS(O_APP& app) : Module(app, "O_ODDS"), iODDS_MAIN(Add<O_ODDS_CALC>(app)) {}

  void Open() override;

 private:
  O_ODDS_CALC& iODDS_MAIN;
};

}  // namespace talvocar::odds
