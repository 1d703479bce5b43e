#pragma once

#include <functional>
#include <optional>

#include "pushfold/range_table.h"
#include "pushfold/study_settings.h"
#include "stage/text.h"

namespace talvocar::pushfold {

/// The row and the column that the player has singled out.
struct GridHighlight {
  std::optional<int> CurBlindSelect;  ///< The row, as stack - 1.
  std::optional<int> CurPosSelect;    ///< The column, as a seat index.
};

/// What to do with the hand at one stack and seat. Its frames are 1 fold and 2 push, and 3 and 4 when highlighted.
class VerdictCell : public Node {
 public:
  VerdictCell(std::string name, const Rect& place) : Node(std::move(name), place, kByTopLeft) {}

  void Show(bool played, bool highlighted, bool calling);

 protected:
  void Paint(Canvas& canvas) const override;

 private:
  bool calling_ = false;
};

/// A verdict's plate with its word in the upper half.
void DrawVerdict(Canvas& canvas, const Rect& place, bool played, bool highlighted, bool calling = false);
/// The colour of what is written on it.
Color VerdictInk(bool played);

/// One hand's verdicts, `O_GRID`: a row for each stack and a column for each seat, with the width of each range.
class O_GRID_RESULT : public Node {
 public:
  /// `on_choice` hears of a tap on a cell.
  O_GRID_RESULT(const RangeTable& ranges, const StudySettings& settings, std::function<void(Situation)> on_choice);

  /// Lays the columns out for the table and fills them for `hand`.
  void Show(HandClass hand, const GridHighlight& highlight);

  /// The middle of a stack's row, in the grid's parent.
  static double RowMiddle(int stack);

 protected:
  void OnPress(const Press& press) override;

 private:
  struct Cell {
    VerdictCell* verdict;
    Text* share;
  };
  struct Column {
    Text* label;
    std::array<Cell, kMaxChartStack> cells;
  };

  /// Lays out one column for each seat of the table.
  void UpdateListePlayers();

  const RangeTable& ranges_;
  const StudySettings& settings_;
  std::function<void(Situation)> on_choice_;

  Node* iO_LIBELLE_POS;                         ///< Holds the column labels. Its frame tells the size of the table.
  std::array<Column, kRingSeatCount> columns_;  ///< By seat index.
};

}  // namespace talvocar::pushfold
