#include "art/type.h"
#include "pushfold/chart_bar.h"
#include "pushfold/study_widgets.h"
#include "ui/widgets/picture.h"

namespace talvocar::pushfold {
namespace {

constexpr Rect kSeats{20, 928, 713, 122};

}  // namespace

O_CHART_PARAM::O_CHART_PARAM(StudySettings& settings, O_ARRAY_DISPLAY& chart)
    : Node("O_CHART_PARAM"), settings_(settings), chart_(chart) {
  SetVisible(false);
  Add<Panel>("seats", kSeats);
  for (int seat = 0; seat < kRingSeatCount; ++seat) {
    const std::string number = std::to_string(seat + 1);
    Pos_Name[seat] = &Add<Text>("Pos_Name_" + number, Rect{0, kSeats.y + 76, 80, 30}, art::kLabel.Sized(23));
    RB_POS[seat] = &Add<O_CASE_W>("RB_POS_" + number, Point{0, kSeats.y + 44}, 48);
  }
  txt_BB = &AddStepper(*this, kLeftStepper, {"txt_players_Titre", "BT_BB_MOINS", "txt_BB", "BT_BB_PLUS"}, "STACK (BB)");
}

void O_CHART_PARAM::LayOutSeats() {
  // In the order of play: the earliest seat on the left.
  const Rect row = kSeats.Inset(8, 0);
  const double pitch = row.w / settings_.seats();
  for (int seat = 0; seat < kRingSeatCount; ++seat) {
    for (Node* part : std::array<Node*, 2>{RB_POS[seat], Pos_Name[seat]}) {
      part->SetVisible(seat < settings_.seats());
      part->SetX(row.right() - pitch * (seat + 0.5));
    }
    Pos_Name[seat]->SetWidth(pitch);
    Pos_Name[seat]->SetText(SeatLabel(SeatAt(seat), settings_));
  }
}

}  // namespace talvocar::pushfold
