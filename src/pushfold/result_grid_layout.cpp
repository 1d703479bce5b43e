/*
 * Builds the chart of one hand and fits its columns to the table. The constructor makes the cells
 * and labels for all eight seats once, leaving verdict cells and labels without a width.
 * `UpdateListePlayers` then gives each column its place, width and visibility from the settings,
 * so it has to run again after a change of table. `DrawVerdict` paints a plate from its arguments
 * alone.
 */
#include "art/type.h"
#include "pushfold/result_grid.h"
#include "pushfold/study_widgets.h"
#include "pushfold/two_digits.h"

namespace talvocar::pushfold {
namespace {

/// The first row starts at the grid's origin, and the first column well to the left of it.
constexpr Point kOrigin{371, 368};
constexpr double kLeft = -283;
constexpr double kGap = 3;
constexpr double kRowHeight = 54;
constexpr double kShareWidth = 68;

// The widths shrink as columns are added, so a row stays 641 to 645 wide: two columns take 2 * 320
// + 3 = 643, eight take 8 * 78 + 7 * 3 = 645.
struct ColumnSize {
  double width;
  /// From the left of a cell to the left of its share text.
  double text_offset;
};

/// From two columns to eight.
constexpr ColumnSize kColumnSizes[] = {{320, 130}, {213, 70}, {159, 45}, {126, 30}, {105, 18}, {89, 10}, {78, 5}};

constexpr double RowTop(int stack) { return (kRowHeight + kGap) * (stack - 1); }

}  // namespace

Color VerdictInk(bool played) { return played ? art::kGround : art::kMuted; }

void DrawVerdict(Canvas& canvas, const Rect& place, bool played, bool highlighted, bool calling) {
  constexpr double kCorner = 9;
  const Color fill = played ? art::kGood : art::kRaised;
  canvas.FillRect(place, highlighted ? fill.Mixed(art::kWhite, played ? 0.4 : 0.06) : fill, kCorner);
  if (highlighted) canvas.StrokeRect(place, art::kAccent, 3, kCorner);
  // A fold is settled first, so `calling` only changes the word for a hand that is played.
  const char* word = !played ? "FOLD" : calling ? "CALL" : "PUSH";
  DrawText(canvas, word, {place.x, place.y + 5, place.w, 22},
           art::kLabel.Sized(20).In(Face::kHeavy).Colored(VerdictInk(played)));
}

O_GRID_RESULT::O_GRID_RESULT(const RangeTable& ranges, const StudySettings& settings,
                             std::function<void(Situation)> on_choice)
    : Node("O_GRID", kOrigin), ranges_(ranges), settings_(settings), on_choice_(std::move(on_choice)) {
  iO_LIBELLE_POS = &Add<Node>("iO_LIBELLE_POS");
  for (int seat = 0; seat < kRingSeatCount; ++seat) {
    const std::string number = std::to_string(seat + 1);
    Column& column = columns_[seat];
    column.label = &iO_LIBELLE_POS->Add<Text>("Pos_Name_" + number, Rect{0, -62, 0, 62}, art::kLabel.In(Face::kBold));
    for (int stack = 1; stack <= kMaxChartStack; ++stack) {
      const std::string place = TwoDigits(stack) + "_" + number;
      // The verdict's word ends 27 below the top of the row, so the share starts at 28.
      column.cells[stack - 1] = {
          &Add<VerdictCell>("O_POF_" + place, Rect{0, RowTop(stack), 0, kRowHeight}),
          &Add<Text>("Pour_" + place, Rect{0, RowTop(stack) + 28, kShareWidth, 22}, art::kNote.Sized(20))};
    }
  }
  ClicOn();
}

// `RowTop` counts from the grid's own origin, which is added here: stack 10 gives 368 + 513 + 27 =
// 908.
double O_GRID_RESULT::RowMiddle(int stack) { return kOrigin.y + RowTop(stack) + kRowHeight / 2; }

void O_GRID_RESULT::UpdateListePlayers() {
  iO_LIBELLE_POS->SetFrame(settings_.frame());
  const int seats = settings_.seats();
  const ColumnSize size = kColumnSizes[seats - 2];
  // Columns beyond the table are visited too, to hide those that a larger table showed. With eight
  // seats, seat 7 lies at -283 and seat 0 at -283 + 81 * 7 = 284.
  for (int seat = 0; seat < kRingSeatCount; ++seat) {
    // In the order of play: the earliest seat on the left.
    const double left = kLeft + (size.width + kGap) * (seats - 1 - seat);
    Text& label = *columns_[seat].label;
    label.SetVisible(seat < seats);
    // Texts are placed by their middle, verdict cells by their left edge.
    label.SetX(left + size.width / 2);
    label.SetWidth(size.width);
    label.SetText(SeatLabel(SeatAt(seat), settings_));
    for (const Cell& cell : columns_[seat].cells) {
      cell.verdict->SetVisible(seat < seats);
      cell.verdict->SetX(left);
      cell.verdict->SetWidth(size.width);
      cell.share->SetVisible(seat < seats);
      cell.share->SetX(left + size.text_offset + kShareWidth / 2);
    }
  }
}

}  // namespace talvocar::pushfold
