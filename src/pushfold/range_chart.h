#pragma once

#include <optional>

#include "app/modules.h"
#include "pushfold/range_cell.h"
#include "pushfold/range_table.h"

namespace talvocar::pushfold {

enum class Decision { kFold, kPush };

/// One range as a board of 13 x 13 cells, `iO_TABLE_DISPLAY`. It starts hidden and leaves every press to its host.
///
/// The board is 715 x 585, with a line of legend below. On the hand screen it starts at y = 300, under the range's
/// string and share. In the trainer it starts at y = 370 and has no heading.
class O_ARRAY_DISPLAY : public Node {
 public:
  O_ARRAY_DISPLAY(const RangeTable& ranges, NashMode mode);

  /// Shows a blank board on top of its siblings, with the cell of `hand` blinking.
  void Open(std::optional<HandClass> hand);
  /// Fills the open board with the range of `situation`.
  void DisplayListe(Situation situation);
  /// What the range that shows does with the blinking hand. A call counts as a push.
  Decision GetPushOrFold() const;
  void Close();
  /// Removes the cells, which ends the blink.
  void DetruitToutesLesCases();

  Node* CLOSE_CHART;  ///< The close button. It is hidden where the chart is the whole screen.

 private:
  Point BoardOrigin() const;

  const RangeTable& ranges_;
  NashMode mode_;
  std::vector<O_ARRAY_DISPLAY_CASE*> oListeCases;  ///< The cells, by the index of their class.
  std::optional<HandClass> hand_;

  Text* title_;
  Text* RANGE;         ///< The range's string.
  Text* txt_pourcent;  ///< Its share of the classes.
  Text* played_legend_;
};

}  // namespace talvocar::pushfold
