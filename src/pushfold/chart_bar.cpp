/*
 * Lets a tap change the seat or the stack in the shared settings, then redraws from them. The
 * chart and the marked button follow what the settings hold after the change, not the tap itself.
 */
#include "pushfold/chart_bar.h"

#include "pushfold/study_widgets.h"

namespace talvocar::pushfold {

void O_CHART_PARAM::Open() {
  MiseAJourNbPlayers();
  SetVisible(true);
  Raise();
  ClicOn();
}

void O_CHART_PARAM::MiseAJourNbPlayers() {
  SetFrame(settings_.frame());
  LayOutSeats();
  ClicOnPostButton(settings_.charted().seat);
  UpdateBlindChange();
}

void O_CHART_PARAM::OnPress(const Press& press) {
  if (const int seat = press.IndexIn(RB_POS); seat >= 0) return ClicOnPostButton(SeatAt(seat));
  const int stack = settings_.charted().stack;
  if (press.Hits("BT_BB_MOINS")) settings_.SetStack(stack - 1);
  if (press.Hits("BT_BB_PLUS")) settings_.SetStack(stack + 1);
  // Compares the stored stack with the one before the tap, so a tap that leaves it as it was
  // doesn't redraw the chart.
  if (settings_.charted().stack != stack) UpdateBlindChange();
}

void O_CHART_PARAM::ClicOnPostButton(Seat seat) {
  settings_.SetSeat(seat);
  for (int index = 0; index < kRingSeatCount; ++index) {
    const bool chosen = SeatAt(index) == settings_.charted().seat;
    RB_POS[index]->Set(chosen);
    MarkChosen(*Pos_Name[index], chosen);
  }
  chart_.DisplayListe(settings_.charted());
}

void O_CHART_PARAM::UpdateBlindChange() {
  txt_BB->SetText(std::to_string(settings_.charted().stack));
  chart_.DisplayListe(settings_.charted());
}

}  // namespace talvocar::pushfold
