#include "odds/hand_result.h"

#include "art/type.h"
#include "ui/widgets/percent_bar.h"
#include "ui/widgets/picture.h"

namespace talvocar::odds {
namespace {

constexpr Color kFavourite = Color::Rgb(0x00FF00);
constexpr Color kUnderdog = Color::Rgb(0xFF0000);

}  // namespace

HandResult::HandResult(int hand, Point center)
    : Node("H" + std::to_string(hand + 1) + "_RESULT", Rect::Around(center, 196, 70)), hand_(hand) {
  Add<Text>("win_caption", Rect{-98, -35, 48, 40}, art::kNote.Left(), "Win");
  star_ = &Add<Picture>("star", Rect::Around({-41, -16}, 20),
                        [](Canvas& canvas, const Rect& box) { art::DrawStar(canvas, box); });
  WIN = &Add<Text>("WIN", Rect{-29, -35, 127, 40}, art::kHeading.Sized(30).Right());
  Add<Text>("tie_caption", Rect{-98, 5, 48, 30}, art::kNote.Left(), "Tie");
  TIE = &Add<Text>("TIE", Rect{-29, 5, 127, 30}, art::kLabel.Sized(24).Right());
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
