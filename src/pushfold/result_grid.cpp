/*
 * Shows the verdict on one hand for every stack and seat, each with the share of hands played
 * there. Show and OnPress walk the same seats and rows and build the situation the same way, so a
 * press reports exactly what its cell displays.
 */
#include "pushfold/result_grid.h"

#include "pushfold/study_widgets.h"

namespace talvocar::pushfold {

void VerdictCell::Show(bool played, bool highlighted, bool calling) {
  // Frames 1 and 2 are fold and played, 3 and 4 the same highlighted. Paint reads them back: even
  // means played, above 2 means lit.
  SetFrame((played ? 2 : 1) + (highlighted ? 2 : 0));
  Change(calling_, calling);
}

void VerdictCell::Paint(Canvas& canvas) const {
  // The frame is at most 4, so it fits the last digit: width 90 in frame 3 gives 903. Cells that
  // agree in width, frame and wording share one kept drawing.
  const std::string key = std::to_string(static_cast<int>(width()) * 10 + frame()) + (calling_ ? " call" : " push");
  canvas.DrawKept(key, box(),
                  [this](Canvas& plate) { DrawVerdict(plate, box(), frame() % 2 == 0, frame() > 2, calling_); });
}

void O_GRID_RESULT::Show(HandClass hand, const GridHighlight& highlight) {
  UpdateListePlayers();
  for (int seat = 0; seat < settings_.seats(); ++seat) {
    const bool column_lit = highlight.CurPosSelect == seat;
    MarkChosen(*columns_[seat].label, column_lit);
    for (int row = 0; row < kMaxChartStack; ++row) {
      // Rows count from 0 and stacks from 1.
      const Situation situation = settings_.At(row + 1, SeatAt(seat));
      const bool played = ranges_.RangeOf(situation)[hand];
      const Cell& cell = columns_[seat].cells[row];
      cell.verdict->Show(played, column_lit || highlight.CurBlindSelect == row, situation.calling());
      cell.share->SetText(ShareText(ranges_.ReturnPourcentMain(situation)));
      cell.share->SetColor(VerdictInk(played));
    }
  }
}

void O_GRID_RESULT::OnPress(const Press& press) {
  for (int seat = 0; seat < settings_.seats(); ++seat) {
    for (int row = 0; row < kMaxChartStack; ++row) {
      const Cell& cell = columns_[seat].cells[row];
      if (press.Hits(*cell.verdict) || press.Hits(*cell.share)) return on_choice_(settings_.At(row + 1, SeatAt(seat)));
    }
  }
}

}  // namespace talvocar::pushfold
