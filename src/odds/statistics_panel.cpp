/*
 * Fills the statistics panel from the calculator's table and counts, and switches it between its
 * small and enlarged sizes. The labels depend only on the game and are set apart from the figures,
 * so a change of game needs both refreshed. The street shown is held by the calculator, not here.
 */
#include "odds/statistics_panel.h"

#include "odds/hand_result.h"
#include "ui/widgets/radio.h"

namespace talvocar::odds {

std::string_view GetHandLibStat(int row, DeckKind deck) {
  // The labels stand in the order of CombiIndex for both decks; CategoryAt alone makes the order
  // of the rows depend on the game.
  constexpr std::array<std::string_view, kCategoryCount> kLabels = {
      "STR.FLUSH", "4 KIND", "FULL", "FLUSH", "Straight", "3 kind", "2 pair", "1 Pair", "High Card"};
  return kLabels[CombiIndex(CategoryAt(row, deck))];
}

void O_ODDS_BARRE_POURCENT::SetVal(double percent) {
  // Only an exact zero is dimmed; a share of 0.001 stays lit.
  SetDimmed(percent == 0);
  fill().SetWidth(WidthOf(percent));
  PourcentTxt.SetText(FormatText(percent) + " %");
}

void O_ODDS_STATS::InitLabels() {
  for (int row = 0; row < kCategoryCount; ++row) T_CombiL[row]->SetText(std::string(GetHandLibStat(row, fp.game())));
}

void O_ODDS_STATS::UpdateScreen() {
  const StreetCounts& counts = fp.counts();
  cards_.AfficheCartes(fp.table());
  for (int hand = 0; hand < kHandCount; ++hand) {
    results_[hand]->Show(fp.table(), counts);
    for (int row = 0; row < kCategoryCount; ++row) {
      // The categories are read by row, so the counts must be in the same row order as the labels.
      bars_[hand][row]->SetVal(counts.Percent(counts.hands[hand].categories[row]));
    }
  }
  UpdateStreetSwitch();
}

void O_ODDS_STATS::UpdateStreetSwitch() {
  for (const Street street : {Street::kTurn, Street::kRiver}) {
    const StreetChoice& choice = streets_[static_cast<int>(street)];
    // A radio is lit only in the enlarged size, while the words show the current street in both.
    choice.radio->Set(enlarged_ && street == fp.street());
    choice.words->SetColor(street == fp.street() ? art::kText : art::kMuted);
  }
}

void O_ODDS_STATS::Open() {
  // The size comes first, since the street switch reads it to decide whether a radio may be lit.
  SetEnlarged(true);
  UpdateStreetSwitch();
  TakeOver();
}

void O_ODDS_STATS::Close() {
  // The panel shrinks before the street changes, so a refresh from then on leaves the radios
  // unlit.
  SetEnlarged(false);
  fp.ShowStreet(Street::kRiver);
  ClicOff();
  fp.TakeBackFromStatistics();
}

void O_ODDS_STATS::OnPress(const Press& press) {
  if (press.Hits("CLOSE_STATS")) return Close();
  // The whole switch is one tap area, so a tap on either choice swaps the streets.
  if (press.Hits("dRB_TURNRIVER")) fp.ShowStreet(fp.street() == Street::kTurn ? Street::kRiver : Street::kTurn);
}

}  // namespace talvocar::odds
