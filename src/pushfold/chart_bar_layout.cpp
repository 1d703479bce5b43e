/*
 * Builds the row of seat buttons and the stack stepper once; LayOutSeats then spreads the buttons
 * over the row each time MiseAJourNbPlayers runs.
 */
#include "art/type.h"
#include "pushfold/chart_bar.h"
#include "pushfold/study_widgets.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/picture.h"

namespace talvocar::pushfold {
namespace {

constexpr Rect kSeats{20, 928, 713, 122};
/// From the top of the row to the middle of its chips.
constexpr double kChipDepth = 44;

}  // namespace

O_CHART_PARAM::O_CHART_PARAM(StudySettings& settings, O_ARRAY_DISPLAY& chart)
    : Node("O_CHART_PARAM"), settings_(settings), chart_(chart) {
  SetVisible(false);
  Add<Panel>("seats", kSeats);
  for (int seat = 0; seat < kRingSeatCount; ++seat) {
    const std::string number = std::to_string(seat + 1);
    Node& radio = *(RB_POS[seat] = &Add<O_CASE_W>("RB_POS_" + number, Point{0, kSeats.y + kChipDepth}, 48));
    // The button's origin lies 44 below the top of the row, so an area from -44 with the row's
    // height of 122 covers the row from top to bottom. Its width stays 0 until LayOutSeats sets
    // it.
    seat_areas_[seat] = &radio.Add<TapArea>("choice", Rect{0, -kChipDepth, 0, kSeats.h});
    Pos_Name[seat] = &radio.Add<Text>("Pos_Name_" + number, Rect{0, 32, 0, 30}, art::kLabel.Sized(23));
  }
  txt_BB = &AddStepper(*this, kLeftStepper, {"txt_players_Titre", "BT_BB_MOINS", "txt_BB", "BT_BB_PLUS"}, "STACK (BB)");
}

void O_CHART_PARAM::LayOutSeats() {
  // In the order of play: the earliest seat on the left.
  const Rect row = kSeats.Inset(8, 0);
  const double pitch = row.w / settings_.seats();
  for (int seat = 0; seat < kRingSeatCount; ++seat) {
    RB_POS[seat]->SetVisible(seat < settings_.seats());
    // Index 0 lands half a pitch from the right edge, and each higher index one pitch further
    // left.
    RB_POS[seat]->SetX(row.right() - pitch * (seat + 0.5));
    seat_areas_[seat]->SetWidth(pitch);
    Pos_Name[seat]->SetWidth(pitch);
    Pos_Name[seat]->SetText(SeatLabel(SeatAt(seat), settings_));
  }
}

}  // namespace talvocar::pushfold
