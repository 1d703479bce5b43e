/*
 * Builds the statistics screen once, in the constructor, and keeps pointers to the parts that
 * change later. LayOutOverall makes the level's summary, and LayOutGroups makes six rows of three
 * cells. The bars are stored by StatsRow and column, the same indices that the sums use, so a bar
 * and its tally meet without any lookup by name.
 */
#include "art/type.h"
#include "pushfold/trainer/statistics_screen.h"
#include "ui/widgets/background.h"
#include "ui/widgets/buttons.h"

namespace talvocar::pushfold {
namespace {

constexpr double kRowHeight = 112;
constexpr double kRowPitch = 120;

// Cells are 168 wide at a pitch of 176, which leaves gaps of 8: they start at 198, 374 and 550.
constexpr Rect CellPlace(int column, double y, double height) { return {198.0 + 176 * column, y, 168, height}; }

/// "B_11" to "B_43" by row and column. The two heads-up seats count as parts of row 4: "B_41_1", "B_41_2".
std::string BarName(StatsRow row, int column) {
  // This relies on the heads-up rows being the last in StatsRow. The caller's row in column 2
  // gives part 2 and number 4, hence "B_43_2". Ring rows get a negative part and no suffix.
  const int part = static_cast<int>(row) - static_cast<int>(StatsRow::kHeadsUp);
  const int number = static_cast<int>(std::min(row, StatsRow::kHeadsUp)) + 1;
  return "B_" + std::to_string(10 * number + column + 1) + (part > 0 ? "_" + std::to_string(part) : "");
}

}  // namespace

O_TRAIN_STATS::O_TRAIN_STATS(O_APP& app, const Results& results, Screen& menu)
    : Screen(app, "iO_TRAINING_STATS"), results_(results), fp(menu) {
  Add<O_BG>();
  Add<IconButton>("CLOSE_STATS", kTopLeftButton, "arrow_back");
  Add<Text>("title", kTitlePlace, art::kTitle, "STATISTICS");
  LayOutOverall();
  LayOutGroups();
  Add<Text>("remark", FullRow(1062, 30), art::kNote.Sized(21),
            "A rate shows from " + std::to_string(O_TRAIN_STAT_BARRE::kHandsForARate) +
                " hands on. Heads-up counts as no ante.");
  constexpr Rect kFilterRow = FullRow(1156, 140);
  AddRowCaption(*this, kFilterRow, "ANTES TO COUNT");
  antes_ = AddAnteTiles(*this, kFilterRow);
}

void O_TRAIN_STATS::LayOutOverall() {
  Add<Panel>("panel", FullRow(132, 124));
  txtLevel = &Add<Text>("txtLevel", Rect{48, 162, 150, 64}, art::kTitle.Sized(46).Colored(art::kAccent));
  RecordPlay = &Add<Text>("RecordPlay", Rect{214, 156, 300, 42}, art::kBody.Left());
  iO_POUR = &Add<O_TRAIN_BARRE_POURCENT>("iO_POUR", Rect{214, 208, 476, 22}, 38);
}

void O_TRAIN_STATS::LayOutGroups() {
  constexpr std::array kStacks{"1-4 BB", "5-8 BB", "9-10 BB"};
  for (int column = 0; column < kStatsColumns; ++column) {
    Add<Text>("stacks", CellPlace(column, 280, 30), art::kCaption, kStacks[column]);
  }
  constexpr double kRingTop = 320;
  LayOutRow(StatsRow::kEarly, kRingTop, "Early", "HJ-3 to HJ-1");
  LayOutRow(StatsRow::kHijack, kRingTop + kRowPitch, "Hijack", "HJ");
  LayOutRow(StatsRow::kLate, kRingTop + 2 * kRowPitch, "Late", "CO, BTN, SB");
  // The ring rows end at 320 + 240 + 112 = 672, so a gap of 26 sets the heads-up rows apart,
  // against 8 between other rows.
  constexpr double kHeadsUpTop = 698;
  LayOutRow(StatsRow::kHeadsUp, kHeadsUpTop, "Heads-up", "Both seats");
  LayOutRow(StatsRow::kHeadsUpPusher, kHeadsUpTop + kRowPitch, "Heads-up", "Small blind");
  LayOutRow(StatsRow::kHeadsUpCaller, kHeadsUpTop + 2 * kRowPitch, "Heads-up", "Big blind");
}

void O_TRAIN_STATS::LayOutRow(StatsRow row, double y, const char* title, const char* seats) {
  Add<Text>("row", Rect{art::kMargin + 4, y + 22, 152, 36}, art::kHeading.Sized(28).Left(), title);
  Add<Text>("seats", Rect{art::kMargin + 4, y + 60, 152, 28}, art::kNote.Sized(21).Left(), seats);
  for (int column = 0; column < kStatsColumns; ++column) {
    const Rect cell = CellPlace(column, y, kRowHeight);
    Add<Picture>("cell", cell,
                 [](Canvas& canvas, const Rect& box) { art::DrawPanel(canvas, box, art::kPanel, art::kLine, 16); });
    // The array starts out null and AfficheStatsTab uses every entry, so each StatsRow needs its
    // call of LayOutRow. The bar sits 54 down in the cell to leave room for the rate above it and
    // the hands below.
    bars_[static_cast<int>(row)][column] =
        &Add<O_TRAIN_STAT_BARRE>(BarName(row, column), Rect{cell.x + 14, y + 54, 140, 14});
  }
}

}  // namespace talvocar::pushfold
