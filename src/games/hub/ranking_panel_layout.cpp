/*
 * Builds the ranking panel: the board with its table, the two notices that can stand in the
 * table's place, and above them three columns for best score, level and countdown. The constructor
 * sets the pointers that the panel's other methods use unchecked. It hides TIMERt at the end,
 * because the visibility of that label is what day_is_running reports.
 */
#include "art/type.h"
#include "games/hub/ranking_panel.h"
#include "ui/widgets/picture.h"

namespace talvocar {
namespace {

constexpr Rect kHeader = O_MENU_RANKING::kHeader;
// Reaches 6 above the header strip and 12 below the table: from y 456 to 1066, with the table
// ending at 1054.
constexpr Rect kBoard{art::kMargin, kHeader.y - 6, art::kContentWidth, kHeader.h + O_RANKING_LB::kHeight + 18};

// What stands in the place of the table.
constexpr Rect kNoticeSign = Rect::Around({375, 730}, 150);
constexpr Rect kNoticeText{80, 826, 590, 96};
constexpr TextStyle kNotice = art::kBody.Colored(art::kMuted);

constexpr Rect kLeftLabel{art::kMargin + 4, 356, 230, 32};
constexpr Rect kLeftFigure{kLeftLabel.x, 388, kLeftLabel.w, 52};
// Moves a left column box as far from the stage's right edge as it was from the left one. Half of
// it puts the box in the middle.
constexpr double kToRightColumn = kStage.w - 2 * kLeftLabel.x - kLeftLabel.w;
constexpr TextStyle kFigure = art::kDisplay.Sized(42);
constexpr double kStarSize = 32;

// The drawing keeps the pointer and not a copy of the text, so the name must outlive it; the
// callers here pass literals.
Drawing Sign(const char* icon) {
  return [icon](Canvas& canvas, const Rect& box) {
    canvas.FillEllipse(box, art::kRaised);
    art::DrawIcon(canvas, icon, box.Inset(34), art::kMuted);
  };
}

}  // namespace

O_MENU_RANKING::O_MENU_RANKING(O_APP& app, O_MENU_GAME& hub) : Node("MENU_RANKING"), fg(app), fp(hub) {
  Add<Panel>("board", kBoard);
  iO_RANKING_LB = &Add<O_RANKING_LB>(Point{kHeader.x, kHeader.bottom()});
  no_internet_sign_ = &Add<Picture>("no_internet_sign", kNoticeSign, Sign("wifi_off"));
  TextNoInternet =
      &Add<Text>("TextNoInternet", kNoticeText, kNotice, "The leaderboards need a connection.\rFree play does not.");
  empty_board_ = &Add<Node>("empty_board");
  empty_board_->Add<Picture>("sign", kNoticeSign, Sign("leaderboard"));
  empty_board_->Add<Text>("notice", kNoticeText, kNotice, "No scores here yet.\rFirst place is there for the taking.");

  Add<Text>("best_label", kLeftLabel, art::kNote.Left(), "Your best");
  // Shares its box with SCORE; AfficheRecord fills one and hides the other.
  no_score_ = &Add<Text>("no_score", kLeftFigure, art::kHeading.Sized(30).Colored(art::kMuted).Left(), "No score yet");
  SCORE = &Add<Text>("SCORE", kLeftFigure, kFigure.Colored(art::kAccent).Left());

  Add<Text>("level_label", kLeftLabel.Moved(kToRightColumn / 2, 0), art::kNote, "Your level");
  stars_ = &Add<Stars>(Point{(kStage.w - Stars::WidthFor(kStarSize)) / 2, 398}, kStarSize, true);

  TIMERt = &Add<Text>("TIMERt", kLeftLabel.Moved(kToRightColumn, 0), art::kNote.Right(), "Next game in");
  GATD_TIMER = &Add<Text>("GATD_TIMER", kLeftFigure.Moved(kToRightColumn, 0), kFigure.Right());
  TIMERt->SetVisible(false);
}

}  // namespace talvocar
