#pragma once

#include "pushfold/category_overlay.h"
#include "pushfold/chart_bar.h"
#include "pushfold/hand_picker.h"
#include "pushfold/result_grid.h"

namespace talvocar::pushfold {

class O_NASH;

/// The study screen, `iO_NASH_CARD`. Above the switches of the table it shows either one hand with its equity and its
/// verdicts, or the range chart with its bar. A module opened for the chart shows only the latter.
class O_NASH_CARD : public Screen {
 public:
  O_NASH_CARD(O_APP& app, O_NASH& module);

  void Open();

 protected:
  void OnPress(const Press& press) override;

 private:
  void LayOutHandView();
  void LayOutSwitches();

  /// Tells whether the press was on one of the table's switches.
  bool PressSwitch(const Press& press);
  /// Tells whether it was on the label of a row or a column, whose highlight it then toggles.
  bool PressLabel(const Press& press);
  void TakeHand(HandClass hand);
  void OpenChart(Situation situation);
  void CloseChart();

  /// Shows the hand and the settings, wherever they appear.
  void UpdateScreen();
  void UpdateSwitches();

  O_NASH& fp;  ///< The module.
  StudySettings settings_;
  HandClass hand_;
  GridHighlight highlight_;

  Node* BACK;
  Node* hand_view_;  ///< Everything that makes way for the chart.
  HandFaces faces_;
  Text* tPlayer_Win;  ///< How often the hand wins.
  Text* tPlayer_Tie;  ///< How often it splits the pot.
  std::array<Text*, kMaxChartStack> row_labels_;
  O_GRID_RESULT* O_GRID;

  Text* txt_player;                               ///< The number of players.
  std::array<O_CASE_W*, kAntes.size()> RB_ANTE;   ///< The antes' radio buttons.
  std::array<Text*, kAntes.size()> O_ICONE_ANTE;  ///< The antes' labels.
  O_CASE_W* RB_HU_MAIN;                           ///< The heads-up switch.
  Text* heads_up_label_;
  Node* heads_up_note_;

  O_ARRAY_DISPLAY* iO_TABLE_DISPLAY;
  O_CHART_PARAM* chart_bar_;
  O_CARD_PICKER* iO_CARD_PICKER;
  CategoryOverlay* iO_STATS;
};

}  // namespace talvocar::pushfold
