#pragma once

#include "pushfold/range_chart.h"
#include "pushfold/study_settings.h"
#include "ui/widgets/radio.h"

namespace talvocar::pushfold {

/// Under the hand screen's chart: chooses the chart's seat and stack. Its frame tells the size of the table.
class O_CHART_PARAM : public Node {
 public:
  /// It starts hidden.
  O_CHART_PARAM(StudySettings& settings, O_ARRAY_DISPLAY& chart);

  /// The chart must be open.
  void Open();
  /// Follows a change of the table, and redraws the chart.
  void MiseAJourNbPlayers();

 protected:
  void OnPress(const Press& press) override;

 private:
  void LayOutSeats();
  /// Chooses the seat.
  void ClicOnPostButton(Seat seat);
  /// Shows the stack, and its range.
  void UpdateBlindChange();

  StudySettings& settings_;
  O_ARRAY_DISPLAY& chart_;

  // By seat index.
  std::array<O_CASE_W*, kRingSeatCount> RB_POS;   ///< The radio buttons.
  std::array<Text*, kRingSeatCount> Pos_Name;     ///< Their labels, which are parts of them.
  std::array<Node*, kRingSeatCount> seat_areas_;  ///< Widen each button to its share of the row.
  Text* txt_BB;                                   ///< The stack.
};

}  // namespace talvocar::pushfold
