#pragma once

#include "pushfold/equity_table.h"
#include "pushfold/hand_picker.h"
#include "ui/widgets/percent_bar.h"

namespace talvocar::pushfold {

/// How often one player ends with one category.
class CategoryBar : public PercentBar {
 public:
  using PercentBar::PercentBar;

  /// The bar grows from nothing.
  void SetVal(Hundredths share);
};

/// Covers the hand screen, `iO_STATS`: what the hand and a random opponent hold by the river. Its host hides it again.
class CategoryOverlay : public Node {
 public:
  /// It starts hidden.
  CategoryOverlay();

  /// Fills it for `hand`, and shows it on top of its siblings.
  void AfficheStats(HandClass hand, const Equity& equity);

 private:
  HandFaces faces_;
  Text* tPlayer_Win;
  Text* tPlayer_Tie;
  Text* tVilain_Win;                                  ///< How often the opponent wins.
  std::array<CategoryBar*, kCategoryCount> TP_Combi;  ///< The hand's bars.
  std::array<CategoryBar*, kCategoryCount> RP_Combi;  ///< The opponent's bars.
};

}  // namespace talvocar::pushfold
