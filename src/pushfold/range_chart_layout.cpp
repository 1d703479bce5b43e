/*
 * Builds the fixed parts of the range chart: close button, heading and legend. The cells are added
 * later, when the chart opens. The mode decides which parts show and how high the board starts,
 * and the texts that depend on the range stay empty until one is displayed.
 */
#include "art/type.h"
#include "pushfold/range_chart.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/picture.h"

namespace talvocar::pushfold {
namespace {

constexpr TextStyle kLegend = art::kNote.Sized(21).Left();

Drawing Swatch(Color fill) {
  // The colour is captured by value, because the drawing is used after this function has returned.
  return [fill](Canvas& canvas, const Rect& box) { DrawRangePlate(canvas, box, fill, false); };
}

}  // namespace

O_ARRAY_DISPLAY::O_ARRAY_DISPLAY(const RangeTable& ranges, NashMode mode)
    : Node("iO_TABLE_DISPLAY"), ranges_(ranges), mode_(mode) {
  SetVisible(false);

  CLOSE_CHART = &Add<IconButton>("CLOSE_CHART", kTopLeftButton, "close");
  CLOSE_CHART->SetVisible(mode != NashMode::kChart);

  Node& heading = Add<Node>("heading");
  // Hiding this one node hides the title, the range's string and its share, which are still filled
  // in the trainer.
  heading.SetVisible(mode != NashMode::kTrainer);
  title_ = &heading.Add<Text>("title", kTitlePlace, art::kTitle);
  heading.Add<Panel>("CADRE_RANGE", Rect{20, 128, 713, 156});
  RANGE = &heading.Add<Text>("RANGE", Rect{44, 142, 490, 128}, art::kLabel.Left().Wrapped());
  txt_pourcent =
      &heading.Add<Text>("txt_pourcent", Rect{546, 164, 168, 56}, art::kDisplay.Sized(48).Colored(art::kAccent));
  heading.Add<Text>("share_caption", Rect{546, 222, 168, 26}, art::kNote.Sized(20), "of 169 hands");

  // The board is 585 high, so the legend starts 7 below it: at y = 892, or 962 in the trainer.
  Node& legend = Add<Node>("legend", BoardOrigin() + Point{0, 592});
  legend.Add<Text>("halves", Rect{2, 0, 470, 26}, kLegend, "Suited above the diagonal, offsuit below");
  legend.Add<Picture>("played_swatch", Rect{530, 2, 26, 22}, Swatch(art::kGood));
  played_legend_ = &legend.Add<Text>("played", Rect{564, 0, 60, 26}, kLegend);
  legend.Add<Picture>("folded_swatch", Rect{634, 2, 26, 22}, Swatch(art::kRaised));
  legend.Add<Text>("folded", Rect{668, 0, 46, 26}, kLegend, "Fold");
}

Point O_ARRAY_DISPLAY::BoardOrigin() const { return {20, mode_ == NashMode::kTrainer ? 370.0 : 300.0}; }

}  // namespace talvocar::pushfold
