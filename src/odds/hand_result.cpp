#include "odds/hand_result.h"

#include "art/type.h"
#include "ui/widgets/percent_bar.h"
#include "ui/widgets/picture.h"

namespace talvocar::odds {
namespace {

constexpr Color kFavourite = Color::Rgb(0x00FF00);
constexpr Color kUnderdog = Color::Rgb(0xFF0000);

}  // namespace

HandResult::HandResult(int hand, Point center, Look look)
    : Node("H" + std::to_string(hand + 1) + "_RESULT", center), hand_(hand) {
  const double figures_x = look == Look::kCaptioned ? 36 : 0;
  WIN = &Add<Text>("WIN", Rect::Around({figures_x, kWinY}, 116, 36), art::kHeading.Sized(28));
  TIE = &Add<Text>("TIE", Rect::Around({figures_x, kTieY}, 116, 30), art::kLabel.Sized(24));
  star_ = &Add<Picture>("star", Rect::Around({figures_x - 72, kWinY - 1}, 20),
                        [](Canvas& canvas, const Rect& box) { art::DrawStar(canvas, box); });
  if (look == Look::kBare) return;
  Add<Text>("caption", Rect::Around({-72, kWinY}, 46, 30), art::kNote.Sized(22).Left(), "Win");
  Add<Text>("caption", Rect::Around({-72, kTieY}, 46, 30), art::kNote.Sized(22).Left(), "Tie");
}

void HandResult::Show(const Table& table, const StreetCounts& street) {
  const bool favourite = street.Favourite() == hand_;
  WIN->SetText(FormatText(street.Percent(street.hands[hand_].wins)) + " %");
  TIE->SetText(FormatText(street.Percent(street.hands[hand_].ties)) + " %");
  WIN->SetColor(favourite ? kFavourite : kUnderdog);
  star_->SetVisible(favourite);
  SetVisible(table.IsComplete(hand_));
}

}  // namespace talvocar::odds
