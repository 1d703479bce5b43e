/*
 * Fills the overlay and restarts its bars: the cards and the three outcome texts change at once,
 * while each category bar drops to zero width and then grows to its share.
 */
#include "pushfold/category_overlay.h"

namespace talvocar::pushfold {
namespace {

constexpr Seconds kBarGrowth = 1s;

}  // namespace

void CategoryBar::SetVal(Hundredths share) {
  PourcentTxt.SetText(EquityText(share));
  fill().SetWidth(0);
  // Hundredths become percent here: 8494 gives WidthOf 84.94.
  fill().Tween({.width = WidthOf(share / 100.0)}, {.duration = kBarGrowth});
}

void CategoryOverlay::AfficheStats(HandClass hand, const Equity& equity) {
  faces_.Show(hand);
  tPlayer_Win->SetText(EquityText(equity.win));
  tPlayer_Tie->SetText(EquityText(equity.tie));
  tVilain_Win->SetText(EquityText(equity.loss()));
  for (int category = 0; category < kCategoryCount; ++category) {
    TP_Combi[category]->SetVal(equity.hand[category]);
    RP_Combi[category]->SetVal(equity.opponent[category]);
  }
  SetVisible(true);
  Raise();
}

}  // namespace talvocar::pushfold
