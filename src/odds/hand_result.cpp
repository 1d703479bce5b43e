/*
 * Shows one hand's win and tie shares as two texts, with a star and a green win figure for the
 * favourite. The constructor creates the parts once from a Look, and Show refills them each time
 * it is given a street. The two looks differ only in rectangles and text styles.
 */
#include "odds/hand_result.h"

#include "art/type.h"
#include "ui/widgets/percent_bar.h"
#include "ui/widgets/picture.h"

namespace talvocar::odds {
namespace {

constexpr Color kFavourite = Color::Rgb(0x00FF00);
constexpr Color kUnderdog = Color::Rgb(0xFF0000);

}  // namespace

// Divides by street.deals, so the street must have at least one deal: 3 of 4 give 75, but 0 of 0
// is not a number.
std::string ShareText(const StreetCounts& street, int count) { return FormatText(street.Percent(count)) + " %"; }

const HandResult::Look HandResult::kUnderCards{.win = {-50, -38, 148, 44},
                                               .tie = {-50, 7, 148, 30},
                                               .win_style = art::kHeading.Right(),
                                               .tie_style = art::kLabel.Sized(24).Right(),
                                               .star = Rect::Around({22, -205}, 30)};

const HandResult::Look HandResult::kInColumn{.win = {-58, -32, 116, 34},
                                             .tie = {-58, 2, 116, 30},
                                             .win_style = art::kHeading.Sized(28),
                                             .tie_style = art::kLabel.Sized(24),
                                             .star = Rect::Around({-72, -16}, 20)};

HandResult::HandResult(int hand, Point center, const Look& look)
    : Node("H" + std::to_string(hand + 1) + "_RESULT", center),
      hand_(hand),
      WIN(&Add<Text>("WIN", look.win, look.win_style)),
      TIE(&Add<Text>("TIE", look.tie, look.tie_style)),
      star_(&Add<Picture>("star", look.star, [](Canvas& canvas, const Rect& box) { art::DrawStar(canvas, box); })) {}

void HandResult::AddCaptions(Node& parent, const Look& look, double left) {
  parent.Add<Text>("caption", Rect{left, look.win.y, 46, look.win.h}, art::kNote.Sized(22).Left(), "Win");
  parent.Add<Text>("caption", Rect{left, look.tie.y, 46, look.tie.h}, art::kNote.Sized(22).Left(), "Tie");
}

void HandResult::Show(const Table& table, const StreetCounts& street) {
  // Equal wins go to the lower index, so just one hand is marked: with wins of 400, 400 and 0 it
  // is hand 0.
  const bool favourite = street.Favourite() == hand_;
  WIN->SetText(ShareText(street, street.hands[hand_].wins));
  TIE->SetText(ShareText(street, street.hands[hand_].ties));
  WIN->SetColor(favourite ? kFavourite : kUnderdog);
  star_->SetVisible(favourite);
  SetVisible(table.IsComplete(hand_));
}

}  // namespace talvocar::odds
