/*
 * Builds the statistics panel and places its parts for either of two sizes. The constructor
 * creates every part once, many of them without a position, and SetEnlarged then places them from
 * one of two arrangements and hides what belongs to the other size. The rows, results and captions
 * share the same column offsets, counted from the middle of a row, which keeps them in line in
 * both sizes.
 */
#include "art/controls.h"
#include "art/type.h"
#include "odds/hand_result.h"
#include "odds/statistics_panel.h"
#include "ui/widgets/background.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/picture.h"
#include "ui/widgets/radio.h"

namespace talvocar::odds {
namespace {

// These widths hold in both sizes. With a pitch of 173, bars of 150 leave 23 between columns.
constexpr double kLabelWidth = 152;
constexpr double kBarWidth = 150;
constexpr double kColumnPitch = 173;
constexpr double kStreetWordsWidth = 180;
constexpr Rect kStreetSwitch{32, 1206, 686, 96};

// From the middle of a row.
constexpr double kLabelX = -251;
constexpr double kBarY = 13;
// Gives -93, 80 and 253 for the three hands.
constexpr double ColumnOf(int hand) { return -93 + kColumnPitch * hand; }

}  // namespace

// All positions but the origin are counted from the panel's origin.
struct O_ODDS_STATS::Arrangement {
  Point origin;
  TableLayout cards;
  double results_y;
  Rect first_row;
  std::array<Point, 2> radios;  ///< By `Street`.
  double radio_scale;
};

// The first hand's cards lie at x 223 and 277, so their middle, 250, is the first column: the
// row's middle, 343, less 93. Nine rows of 41.5 from y 194 end at 567.5, within the panel's height
// of 576.
const O_ODDS_STATS::Arrangement O_ODDS_STATS::kSmall{
    .origin = {kSmallPlace.x, kSmallPlace.y},
    .cards = {.first_hand = {{223, 87}, 54, 0.44},
              .hand_pitch = kColumnPitch,
              .board = {{35, 39}, 39, 0.33},
              .dead = {{35, 95}, 39, 0.33}},
    .results_y = 156,
    .first_row = {8, 194, 670, 41.5},
    .radios = {{{214, 27}, {386, 27}}},
    .radio_scale = 0.68,
};

// The origin is zero, so the panel starts at its parent's corner. The first hand's middle is 282,
// again the row's middle, 375, less 93. Nine rows of 73 end at y 1181, above the street switch at
// 1206.
const O_ODDS_STATS::Arrangement O_ODDS_STATS::kEnlarged{
    .origin = {},
    .cards = {.first_hand = {{245, 386}, 74, 0.61},
              .hand_pitch = kColumnPitch,
              .board = {{74, 222}, 82, 0.68},
              .turn_gap = 10,
              .dead = {{431, 222}, 82, 0.68}},
    .results_y = 478,
    .first_row = {32, 524, 686, 73},
    .radios = {{{120, 1254}, {440, 1254}}},
    .radio_scale = 1,
};

// SetEnlarged goes last because it reaches through the pointers that the other steps set.
// AddStreetSwitch must follow AddEnlargedFrame, which assigns the list of enlarged parts anew and
// would drop the tap area.
O_ODDS_STATS::O_ODDS_STATS(O_APP& app, O_ODDS_CALC& calculator) : Dialog(app, "iO_ODDS_STATS_MINI", calculator) {
  AddSmallFrame();
  AddEnlargedFrame();
  cards_.AddTo(*this);
  AddResults();
  for (int row = 0; row < kCategoryCount; ++row) AddRow(row);
  AddStreetSwitch();
  SetEnlarged(false);
}

void O_ODDS_STATS::AddSmallFrame() {
  small_frame_ = &Add<Panel>("small_frame", Rect{0, 0, kSmallPlace.w, kSmallPlace.h});
  // Shifts the origin from the frame's centre to its top left corner, so the parts below use the
  // same coordinates as the small arrangement.
  Node& parts = small_frame_->Add<Node>("parts", Point{-kSmallPlace.w / 2, -kSmallPlace.h / 2});
  // Neither radio is lit in this size, which always shows the river.
  parts.Add<Picture>("river_mark", Rect{366, 9, 174, 36},
                     [](Canvas& canvas, const Rect& box) { canvas.StrokeRect(box, art::kAccent, 2, box.h / 2); });
  parts.Add<Text>("hint", Rect{550, 10, 86, 34}, art::kNote.Sized(20).Right(), "Enlarge");
  parts.Add<Icon>("icon", Rect::Around({656, 27}, 24), "open_in_full");
}

void O_ODDS_STATS::AddEnlargedFrame() {
  const auto add_caption = [this](const Rect& place, const TextStyle& style, std::string words) {
    enlarged_only_.push_back(&Add<Text>("caption", place, style, std::move(words)));
  };
  enlarged_only_ = {&Add<O_BG>(), &Add<IconButton>("CLOSE_STATS", kTopRightButton, "close"),
                    &Add<Panel>("street_panel", kStreetSwitch)};
  add_caption(kTitlePlace, art::kTitle, "STATISTICS");
  add_caption({36, 130, 300, 30}, art::kCaption.Sized(20).Left(), "BOARD");
  add_caption({393, 130, 300, 30}, art::kCaption.Sized(20).Left(), "DEAD");
  for (int hand = 0; hand < kHandCount; ++hand) {
    // The captions are seen only in the enlarged size, so they are placed once from its rows: the
    // first is centred at x 282, above the first hand's cards.
    add_caption(Rect::Around({kEnlarged.first_row.center().x + ColumnOf(hand), 312}, kBarWidth, 30),
                art::kCaption.Sized(20), "HAND " + std::to_string(hand + 1));
  }
}

void O_ODDS_STATS::AddResults() {
  for (int hand = 0; hand < kHandCount; ++hand) results_[hand] = &Add<HandResult>(hand, Point{}, HandResult::kInColumn);
  result_captions_ = &Add<Node>("result_captions");
  // The left edge is -251 - 76 = -327, the same as that of the row labels.
  HandResult::AddCaptions(*result_captions_, HandResult::kInColumn, kLabelX - kLabelWidth / 2);
}

void O_ODDS_STATS::AddRow(int row) {
  const std::string number = std::to_string(row);
  // The stripe has no size until PlaceRow gives it one. Rows 0, 2, 4 and so on are filled, and the
  // odd ones draw nothing.
  stripes_[row] = &Add<Picture>("stripe", Rect{}, [row](Canvas& canvas, const Rect& box) {
    if (row % 2 == 0) canvas.FillRect(box, art::kRaised, 12);
  });
  T_CombiL[row] = &Add<Text>("T_CombiL" + number, Rect::Around({}, kLabelWidth, 36), art::kLabel.Sized(24).Left());
  for (int hand = 0; hand < kHandCount; ++hand) {
    // The names count hands from 1 but rows from 0, so the first is "H1_Combi0".
    bars_[hand][row] =
        &Add<O_ODDS_BARRE_POURCENT>("H" + std::to_string(hand + 1) + "_Combi" + number, Rect::Around({}, kBarWidth, 8),
                                    Rect::Around({0, -19}, kBarWidth, 30), art::kLabel.Sized(24));
  }
}

void O_ODDS_STATS::AddStreetSwitch() {
  const auto add_choice = [this](const std::string& street, std::string words) {
    return StreetChoice{&Add<O_CASE_W>("RB_" + street, Point{}),
                        &Add<Text>("TXT_" + street, Rect::Around({}, kStreetWordsWidth, 44),
                                   art::kLabel.Sized(30).Left(), std::move(words))};
  };
  // The order must match the values of Street, which index this array.
  streets_ = {add_choice("TURN", "By the turn"), add_choice("RIVER", "By the river")};
  // The area is hidden with the other enlarged parts, so the street cannot be switched in the
  // small size.
  enlarged_only_.push_back(&Add<TapArea>("dRB_TURNRIVER", kStreetSwitch));
}

// Changes only places, scales and visibility. The cards, figures and lit radio stay as they were
// until they are updated.
void O_ODDS_STATS::SetEnlarged(bool enlarged) {
  enlarged_ = enlarged;
  small_frame_->SetVisible(!enlarged);
  for (Node* part : enlarged_only_) part->SetVisible(enlarged);

  const Arrangement& size = enlarged ? kEnlarged : kSmall;
  MoveTo(size.origin);
  cards_.Arrange(size.cards);
  // The results and their captions hang on the middle of the rows, so the offsets of the columns
  // apply to them as well.
  const Point results{size.first_row.center().x, size.results_y};
  result_captions_->MoveTo(results);
  for (int hand = 0; hand < kHandCount; ++hand) results_[hand]->MoveTo(results + Point{ColumnOf(hand), 0});
  // Each row is the first one moved down by whole row heights: enlarged, row 8 starts at 524 + 8 *
  // 73 = 1108.
  for (int row = 0; row < kCategoryCount; ++row) PlaceRow(row, size.first_row.Moved(0, size.first_row.h * row));
  for (std::size_t street = 0; street < streets_.size(); ++street) {
    const auto& [radio, words] = streets_[street];
    radio->MoveTo(size.radios[street]);
    radio->SetScale(size.radio_scale);
    // Puts the words' centre past a gap of 34 and half their width, both scaled with the text.
    // Enlarged, the turn's words are centred at 120 + 124 = 244; small, at 214 + 124 * 0.68 =
    // 298.32.
    words->MoveTo(size.radios[street] + Point{(34 + kStreetWordsWidth / 2) * size.radio_scale, 0});
    words->SetScale(size.radio_scale);
  }
}

// Only the stripe is resized to the row; the label and the bars keep their size and just move.
// Enlarged, row 0 has its centre at (375, 560.5), so its first bar goes to (282, 573.5).
void O_ODDS_STATS::PlaceRow(int row, const Rect& place) {
  stripes_[row]->MoveTo(place.center());
  stripes_[row]->SetWidth(place.w);
  stripes_[row]->SetHeight(place.h);
  T_CombiL[row]->MoveTo(place.center() + Point{kLabelX, 0});
  for (int hand = 0; hand < kHandCount; ++hand) bars_[hand][row]->MoveTo(place.center() + Point{ColumnOf(hand), kBarY});
}

}  // namespace talvocar::odds
