/*
 * Creates, fills and removes the 169 cells of the range chart. Open must come before DisplayListe,
 * which colours the cells, and the verdict on the blinking hand is then read from its cell, not
 * from the table.
 */
#include "pushfold/range_chart.h"

namespace talvocar::pushfold {

void O_ARRAY_DISPLAY::Open(std::optional<HandClass> hand) {
  DetruitToutesLesCases();
  SetVisible(true);
  Raise();
  // Cells are added in the order of kHandClasses, and the lookups by index() rely on it.
  for (const HandClass cell : kHandClasses) oListeCases.push_back(&Add<O_ARRAY_DISPLAY_CASE>(cell, BoardOrigin()));
  hand_ = hand;
  if (hand) oListeCases[hand->index()]->Highlight();
}

void O_ARRAY_DISPLAY::DisplayListe(Situation situation) {
  const Range& range = ranges_.RangeOf(situation);
  for (const HandClass hand : kHandClasses) oListeCases.at(hand.index())->SetVal(range[hand]);
  title_->SetText(situation.calling() ? "CALL RANGE" : "PUSH RANGE");
  played_legend_->SetText(situation.calling() ? "Call" : "Push");
  RANGE->SetText(std::string(ranges_.TextOf(situation)));
  txt_pourcent->SetText(ShareText(ClassCount(range)));
}

Decision O_ARRAY_DISPLAY::GetPushOrFold() const {
  // Both lookups throw if the board was opened without a hand or has no cells.
  return oListeCases.at(hand_.value().index())->played() ? Decision::kPush : Decision::kFold;
}

void O_ARRAY_DISPLAY::Close() {
  SetVisible(false);
  DetruitToutesLesCases();
}

void O_ARRAY_DISPLAY::DetruitToutesLesCases() {
  for (Node* cell : oListeCases) cell->Remove();
  oListeCases.clear();
}

}  // namespace talvocar::pushfold
