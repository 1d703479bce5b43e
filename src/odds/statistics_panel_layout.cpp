#include "art/type.h"
#include "odds/hand_result.h"
#include "odds/statistics_panel.h"
#include "ui/widgets/background.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/picture.h"
#include "ui/widgets/radio.h"

namespace talvocar::odds {
namespace {

constexpr double kCardSize = 0.68;
constexpr double kCardPitch = 82;
constexpr double kBarWidth = 150;

/// The middle of a hand's column, from the middle of a row.
constexpr double ColumnOf(int hand) { return -91 + 173.0 * hand; }

}  // namespace

struct O_ODDS_STATS::Arrangement {
  bool enlarged;
  Point origin;
  Point board;
  Point dead;
  double board_scale;
  double hands_y;
  double hands_scale;
  double results_y;
  Point first_row;
  double row_pitch;
  double row_scale;
};

const O_ODDS_STATS::Arrangement O_ODDS_STATS::kSmall{
    .enlarged = false,
    .origin = {kSmallPlace.x, kSmallPlace.y},
    .board = {98, 36},
    .dead = {96, 88},
    .board_scale = 0.46,
    .hands_y = 80,
    .hands_scale = 0.6,
    .results_y = 146,
    .first_row = {343, 205},
    .row_pitch = 42.5,
    .row_scale = 0.97,
};

const O_ODDS_STATS::Arrangement O_ODDS_STATS::kEnlarged{
    .enlarged = true,
    .origin = {},
    .board = {202, 222},
    .dead = {554, 222},
    .board_scale = 1,
    .hands_y = 386,
    .hands_scale = 0.9,
    .results_y = 478,
    .first_row = {375, 560},
    .row_pitch = 73,
    .row_scale = 1,
};

O_ODDS_STATS::O_ODDS_STATS(O_APP& app, O_ODDS_CALC& calculator) : Dialog(app, "iO_ODDS_STATS_MINI", calculator) {
  AddFrames();
  AddCards();
  for (int row = 0; row < kCategoryCount; ++row) AddRow(row);
  Arrange(kSmall);
}

void O_ODDS_STATS::AddFrames() {
  Node& small = *(small_frame_ = &Add<Node>("small_frame"));
  small.Add<Panel>("panel", Rect{0, 0, kSmallPlace.w, kSmallPlace.h});
  small.Add<Text>("caption", Rect{206, 8, 230, 34}, art::kCaption.Sized(20).Left(), "BY THE RIVER");
  small.Add<Text>("hint", Rect{440, 8, 196, 34}, art::kNote.Sized(20).Right(), "Tap to enlarge");
  small.Add<Icon>("icon", Rect::Around({656, 25}, 24), "open_in_full");

  Node& large = *(enlarged_frame_ = &Add<Node>("enlarged_frame"));
  large.Add<O_BG>();
  large.Add<Text>("title", kTitlePlace, art::kTitle, "STATISTICS");
  large.Add<IconButton>("CLOSE_STATS", kTopRightButton, "close");
  large.Add<Text>("caption", Rect{36, 130, 300, 30}, art::kCaption.Sized(20).Left(), "BOARD");
  large.Add<Text>("caption", Rect{393, 130, 300, 30}, art::kCaption.Sized(20).Left(), "DEAD");
  for (int hand = 0; hand < kHandCount; ++hand) {
    large.Add<Text>("caption", Rect::Around({375 + ColumnOf(hand), 312}, kBarWidth, 30), art::kCaption.Sized(20),
                    "HAND " + std::to_string(hand + 1));
  }

  constexpr Rect kStreetSwitch{32, 1206, 686, 96};
  large.Add<Panel>("street_panel", kStreetSwitch);
  RB_TURN = &large.Add<O_CASE_W>("RB_TURN", Point{110, 1254}, 52);
  large.Add<Text>("TXT_TURN", Rect{150, 1230, 200, 48}, art::kLabel.Sized(30).Left(), "By the turn");
  RB_RIVER = &large.Add<O_CASE_W>("RB_RIVER", Point{440, 1254}, 52);
  large.Add<Text>("TXT_RIVER", Rect{480, 1230, 200, 48}, art::kLabel.Sized(30).Left(), "By the river");
  large.Add<TapArea>("dRB_TURNRIVER", kStreetSwitch);
}

/// Each group is laid out around its own origin, so that it can be moved and scaled as one.
void O_ODDS_STATS::AddCards() {
  constexpr double kTurnGap = 10;
  board_ = &Add<Node>("board");
  cards_.AddBoard(*board_, {{-1.5 * kCardPitch - kTurnGap / 2, 0}, kCardPitch, kCardSize}, kTurnGap);
  dead_ = &Add<Node>("dead");
  cards_.AddDead(*dead_, {{-1.5 * kCardPitch, 0}, kCardPitch, kCardSize});
  for (int hand = 0; hand < kHandCount; ++hand) {
    hands_[hand] = &Add<Node>("hand");
    cards_.AddHand(*hands_[hand], hand, {{-kCardPitch / 2, 0}, kCardPitch, kCardSize});
    results_[hand] = &Add<HandResult>(hand, Point{}, HandResult::Look::kBare);
  }
  result_captions_ = &Add<Node>("result_captions");
  result_captions_->Add<Text>("caption", Rect::Around({-255, HandResult::kWinY}, 152, 30), art::kNote.Left(), "Win");
  result_captions_->Add<Text>("caption", Rect::Around({-255, HandResult::kTieY}, 152, 30), art::kNote.Left(), "Tie");
}

void O_ODDS_STATS::AddRow(int row) {
  const std::string number = std::to_string(row);
  rows_[row] = &Add<Picture>("row", Rect::Around({}, art::kContentWidth, 0), [row](Canvas& canvas, const Rect& box) {
    if (row % 2 == 0) canvas.FillRect(box, art::kRaised, 12);
  });
  T_CombiL[row] = &rows_[row]->Add<Text>("T_CombiL" + number, Rect{-331, -18, 152, 36}, art::kLabel.Left());
  for (int hand = 0; hand < kHandCount; ++hand) {
    bars_[hand][row] = &rows_[row]->Add<O_ODDS_BARRE_POURCENT>(
        "H" + std::to_string(hand + 1) + "_Combi" + number, Rect::Around({ColumnOf(hand), 13}, kBarWidth, 8),
        Rect::Around({ColumnOf(hand), -6}, kBarWidth, 30), art::kLabel.Sized(24));
  }
}

void O_ODDS_STATS::Arrange(const Arrangement& arrangement) {
  const auto place = [](Node* node, Point at, double scale) {
    node->MoveTo(at);
    node->SetScale(scale);
  };
  MoveTo(arrangement.origin);
  small_frame_->SetVisible(!arrangement.enlarged);
  enlarged_frame_->SetVisible(arrangement.enlarged);
  place(board_, arrangement.board, arrangement.board_scale);
  place(dead_, arrangement.dead, arrangement.board_scale);
  for (int hand = 0; hand < kHandCount; ++hand) {
    const double column = arrangement.first_row.x + ColumnOf(hand) * arrangement.row_scale;
    place(hands_[hand], {column, arrangement.hands_y}, arrangement.hands_scale);
    place(results_[hand], {column, arrangement.results_y}, arrangement.row_scale);
  }
  place(result_captions_, {arrangement.first_row.x, arrangement.results_y}, arrangement.row_scale);
  for (int row = 0; row < kCategoryCount; ++row) {
    place(rows_[row], arrangement.first_row + Point{0, arrangement.row_pitch * row}, arrangement.row_scale);
    rows_[row]->SetHeight(arrangement.row_pitch / arrangement.row_scale);
  }
}

}  // namespace talvocar::odds
