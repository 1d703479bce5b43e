/*
 * Runs the study screen: it turns presses into changes of the settings, the highlight or the hand,
 * then redraws what depends on them. The press handlers only change state, and UpdateScreen copies
 * that state into the widgets. The chart and the hand view take turns: opening one hides the
 * other, and both work on the same settings.
 */
#include "pushfold/hand_screen.h"

#include "app/app.h"
#include "pushfold/pushfold_module.h"
#include "pushfold/study_widgets.h"

namespace talvocar::pushfold {
namespace {

void Toggle(std::optional<int>& selection, int index) {
  // Choosing the selected index again clears it, so at most one row and one column are lit.
  selection = selection == index ? std::nullopt : std::optional(index);
}

}  // namespace

void O_NASH_CARD::Open() {
  Present();
  UpdateScreen();
  if (fp.gModeJeu == NashMode::kChart) OpenChart(settings_.charted());
}

void O_NASH_CARD::OnPress(const Press& press) {
  // While the statistics show, any press just closes them and reaches nothing below.
  if (iO_STATS->visible()) return iO_STATS->SetVisible(false);
  if (press.Hits("BtStats")) return iO_STATS->AfficheStats(hand_, fp.gTabStatsPreflop[hand_]);
  if (press.Hits("HELP")) return fg.Help(hand_view_->visible() ? HelpType::NASH_CARDS : HelpType::NASH_TAB);
  if (press.Hits(*BACK)) return fp.Close();
  if (press.Hits("CLOSE_CHART")) return CloseChart();
  if (faces_.TakenBy(press) || press.Hits("change_hand")) {
    // The counterpart is the ClicOn call in TakeHand, which runs once the picker reports a hand.
    ClicOff();
    return iO_CARD_PICKER->Open();
  }
  // The labels are tried only if no switch was hit, and a press that hits neither redraws nothing.
  if (PressSwitch(press) || PressLabel(press)) UpdateScreen();
}

bool O_NASH_CARD::PressSwitch(const Press& press) {
  if (press.Hits("BT_PLAYER_PLUS")) {
    settings_.MorePlayers();
  } else if (press.Hits("BT_PLAYER_MOINS")) {
    settings_.FewerPlayers();
  } else if (press.Hits(*RB_HU_MAIN)) {
    settings_.InverseHU();
    if (settings_.heads_up()) AnimeIcone(*heads_up_label_);
  } else if (const int ante = press.IndexIn(RB_ANTE); ante >= 0) {
    // The comparison must come before SetAnte, or the old and new antes would be equal and the
    // label would never animate.
    if (kAntes[ante] != settings_.ante()) AnimeIcone(*O_ICONE_ANTE[ante]);
    settings_.SetAnte(kAntes[ante]);
  } else {
    return false;
  }
  return true;
}

bool O_NASH_CARD::PressLabel(const Press& press) {
  if (const int row = press.IndexIn(row_labels_); row >= 0) {
    Toggle(highlight_.CurBlindSelect, row);
    return true;
  }
  // By name, so that the seat labels of the chart's bar count as well as the grid's.
  for (int seat = 0; seat < kRingSeatCount; ++seat) {
    if (!press.Hits("Pos_Name_" + std::to_string(seat + 1))) continue;
    Toggle(highlight_.CurPosSelect, seat);
    return true;
  }
  return false;
}

void O_NASH_CARD::TakeHand(HandClass hand) {
  hand_ = hand;
  ClicOn();
  UpdateScreen();
}

void O_NASH_CARD::OpenChart(Situation situation) {
  // In hand mode the chart is opened from a cell of the grid, so it blinks the current hand and
  // BACK gives way to the chart's own close button. In chart mode there is no hand to mark and
  // BACK stays, as that button is hidden.
  const bool from_grid = fp.gModeJeu == NashMode::kHand;
  // The stack and seat go into the settings first, because the chart's bar works from those same
  // settings.
  settings_.SetStack(situation.stack);
  settings_.SetSeat(situation.seat);
  hand_view_->SetVisible(false);
  BACK->SetVisible(!from_grid);
  iO_TABLE_DISPLAY->Open(from_grid ? std::optional(hand_) : std::nullopt);
  chart_bar_->Open();
}

void O_NASH_CARD::CloseChart() {
  iO_TABLE_DISPLAY->Close();
  chart_bar_->SetVisible(false);
  hand_view_->SetVisible(true);
  BACK->SetVisible(true);
}

void O_NASH_CARD::UpdateScreen() {
  const Equity& equity = fp.gTabStatsPreflop[hand_];
  faces_.Show(hand_);
  tPlayer_Win->SetText(EquityText(equity.win));
  tPlayer_Tie->SetText(EquityText(equity.tie));
  for (int row = 0; row < kMaxChartStack; ++row) MarkChosen(*row_labels_[row], highlight_.CurBlindSelect == row);
  O_GRID->Show(hand_, highlight_);
  UpdateSwitches();
  // The bar is refreshed only while the chart is up, for instance after a change of ante or
  // players under it.
  if (iO_TABLE_DISPLAY->visible()) chart_bar_->MiseAJourNbPlayers();
}

void O_NASH_CARD::UpdateSwitches() {
  const bool heads_up = settings_.heads_up();
  txt_player->SetText(std::to_string(settings_.players()));
  for (const Ante ante : kAntes) {
    const int index = IndexOf(ante);
    RB_ANTE[index]->Set(ante == settings_.ante());
    MarkChosen(*O_ICONE_ANTE[index], ante == settings_.ante());
    // Heads-up leaves only the button for no ante, and the next line makes each label follow its
    // button.
    RB_ANTE[index]->SetVisible(!heads_up || ante == Ante::kNone);
    O_ICONE_ANTE[index]->SetVisible(RB_ANTE[index]->visible());
  }
  RB_HU_MAIN->Set(heads_up);
  MarkChosen(*heads_up_label_, heads_up);
  heads_up_note_->SetVisible(heads_up);
}

}  // namespace talvocar::pushfold
