/*
 * Runs the calculator's screen: presses change the table, and the table decides what is shown.
 * `SetTable` and `RetourPicker` both end in `UpdateScreen`, which draws the cards and, once the
 * table is ready, counts the odds anew. Changing the street only picks other figures from the
 * counts already made.
 */
#include "odds/calculator.h"

#include "app/app.h"
#include "odds/card_dialog.h"
#include "odds/hand_result.h"
#include "odds/slots_dialog.h"
#include "odds/statistics_panel.h"
#include "ui/main_menu.h"

namespace talvocar::odds {

void O_ODDS::Open() {
  Present();
  iODDS_MAIN.Open(fg.FORCEGAME == Selector::kHoldem ? DeckKind::kFull : DeckKind::kShort);
}

void O_ODDS_CALC::Open(DeckKind game) {
  GAME = game;
  TXT_TITLE->SetText(GAME == DeckKind::kShort ? "SHORT DECK" : "HOLD'EM");
  iO_ODDS_STATS_MINI->InitLabels();
  SetTable({});
  Present();
}

void O_ODDS_CALC::Close() {
  fg.iO_MENUG->Reopen();
  Dismiss();
  fg.RAZODDS();
}

void O_ODDS_CALC::OnPress(const Press& press) {
  // While peeking, a press does nothing but end the peek, whatever it hits.
  if (peeking_) return SetPeeking(false);
  if (press.Hits("HELP")) return fg.Help(HelpType::ODDS);
  if (press.Hits("CLOSE_MAIN")) return Close();
  if (press.Hits(*DUMMY_COMBI)) return iO_ODDS_STATS_MINI->Open();
  if (press.Hits("BT_LOAD")) return iO_LOADSAVE->Open(O_ODDS_LOADSAVE::Purpose::kLoad);
  if (press.Hits("BT_SAVE")) return iO_LOADSAVE->Open(O_ODDS_LOADSAVE::Purpose::kSave);
  // The index is the `CardObject` itself, as `AddTapAreas` files the areas by it.
  if (const int object = press.IndexIn(tap_areas_); object >= 0) {
    return OpenCardSelector(static_cast<CardObject>(object));
  }
  ClearPressedPart(press);
}

void O_ODDS_CALC::ClearPressedPart(const Press& press) {
  // Works on a copy, so that a press that clears nothing does not count the odds again.
  Table table = table_;
  if (press.Hits("BT_ERASE")) table = {};
  if (press.Hits(*RAZ_FLASH)) table.TabFlash = {};
  if (press.Hits(*RAZ_TURN)) table.TabBoard.back().reset();
  // Takes the turn away as well, so no turn is left without a flop.
  if (press.Hits(*RAZ_FLOP)) table.TabBoard = {};
  if (const int hand = press.IndexIn(RAZ_PLAYER); hand >= 0) table.TabHands[hand] = {};
  if (table != table_) SetTable(table);
}

void O_ODDS_CALC::OpenCardSelector(CardObject object) { iO_PICK->Open(FirstEntry(table_, object)); }

void O_ODDS_CALC::RetourPicker(const CardEntry& entry, Card card) {
  // Changes `table_` in place. An empty `next` means that the dialog is not opened again.
  const std::optional<CardEntry> next = EnterCard(table_, entry, card);
  // Also between the two cards of a hand: a peek must not show the old odds beside the new card.
  UpdateScreen();
  if (next) iO_PICK->Open(*next);
}

void O_ODDS_CALC::TakeBackFromStatistics() {
  DUMMY_COMBI->Raise();
  ClicOn();
}

void O_ODDS_CALC::SetPeeking(bool peeking) {
  peeking_ = peeking;
  iO_PICK->SetVisible(!peeking);
  for (Node* button : hidden_by_peek_) button->SetVisible(!peeking);
  peek_note_->SetVisible(peeking);
  // The screen itself must take presses during a peek, or `OnPress` could not end it.
  peeking ? ClicOn() : ClicOff();
}

void O_ODDS_CALC::SetTable(const Table& table) {
  table_ = table;
  UpdateScreen();
}

void O_ODDS_CALC::ShowStreet(Street street) {
  TurnRiver = street;
  AfficheResultatsCalcul();
}

void O_ODDS_CALC::UpdateScreen() {
  cards_.AfficheCartes(table_);
  UpdatePlaceholders();
  const bool ready = table_.IsReady();
  iO_ODDS_STATS_MINI->SetVisible(ready);
  DUMMY_COMBI->SetVisible(ready);
  // Without a ready table `counts_` keeps its old figures, which is why `counts` may be read only
  // while it is ready.
  ready ? UpdateStats() : CacheStats();
}

void O_ODDS_CALC::UpdateStats() {
  counts_ = CalcHandValue(table_, GAME);
  AfficheResultatsCalcul();
}

void O_ODDS_CALC::CacheStats() {
  for (HandResult* result : results_) result->SetVisible(false);
}

void O_ODDS_CALC::UpdatePlaceholders() {
  const auto show_one = [](Node* placeholder, Node* reset, bool empty) {
    placeholder->SetVisible(empty);
    reset->SetVisible(!empty);
  };
  // A single card already swaps the hand's placeholder for its reset button.
  for (int hand = 0; hand < kHandCount; ++hand) {
    show_one(TXT_HAND[hand], RAZ_PLAYER[hand], CountEntered(table_.TabHands[hand]) == 0);
  }
  show_one(TXT_FLOP, RAZ_FLOP, CountEntered(table_.flop()) == 0);
  show_one(TXT_TURN, RAZ_TURN, !table_.turn());
  RAZ_FLASH->SetVisible(CountEntered(table_.TabFlash) > 0);
  // Two hands on an empty board still show the introduction; one flop card replaces it with the
  // waiting note.
  const bool board_is_empty = CountEntered(table_.TabBoard) == 0;
  for (Node* part : introduction_) part->SetVisible(board_is_empty);
  waiting_note_->SetVisible(!board_is_empty && !table_.IsReady());
}

void O_ODDS_CALC::AfficheResultatsCalcul() {
  for (HandResult* result : results_) result->Show(table_, counts());
  iO_ODDS_STATS_MINI->UpdateScreen();
}

}  // namespace talvocar::odds
