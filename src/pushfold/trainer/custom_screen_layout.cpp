/*
 * Builds the custom settings screen from top to bottom. What serves both kinds of table sits on
 * the screen itself; the rest sits in `ring_view_` or `heads_up_view_`, of which `MajRb` shows one
 * at a time. Remarks fill the places whose tiles do not apply, so a switch of table moves nothing.
 * The tiles in each array follow the order of the flags in `ChoiceGroups`, because a tile's index
 * selects its flag.
 */
#include "art/type.h"
#include "pushfold/trainer/custom_screen.h"
#include "pushfold/trainer/trainer_art.h"
#include "ui/widgets/background.h"
#include "ui/widgets/buttons.h"

namespace talvocar::pushfold {
namespace {

// Each row starts 56 below the end of the one before, as in 162 + 164 + 56 = 382, which leaves
// room for the caption that `AddRowCaption` puts 38 above a row.
constexpr Rect kHeadsUpRow = FullRow(162, 164);
constexpr Rect kPositionRow = FullRow(382, 164);
constexpr Rect kStackRow = FullRow(602, 140);
constexpr Rect kAnteRow = FullRow(798, 140);

/// Says why there is nothing to choose in the places of `row` from `first` on.
void AddRemark(Node& view, const Rect& row, int first, int count, const char* remark) {
  // Joining the first and the last place also covers the gaps between: `first` 1 of 3 gives one
  // well over the second and third places.
  const Rect place = TilePlace(row, first, count).United(TilePlace(row, count - 1, count));
  view.Add<Picture>("well", place, [](Canvas& canvas, const Rect& box) {
    canvas.FillRect(box, art::kBlack.WithAlpha(0.18), art::kPanelCorner);
  });
  view.Add<Text>("remark", place.Inset(28, 12), art::kNote.Wrapped(), remark);
}

ChoiceTile* AddTile(Node& view, const Rect& row, int index, const ChoiceTile::Names& names, ChoiceTile::Look look) {
  return &view.Add<ChoiceTile>(names, TilePlace(row, index, 3), std::move(look));
}

Drawing MarkerIcon(Marker marker) {
  return [marker](Canvas& canvas, const Rect& box) { DrawTableMarker(canvas, marker, Rect::Around(box.center(), 60)); };
}

// The numbers are template arguments, so that each instance is a plain function of canvas and box
// that can serve as a `Drawing`. The plan's seats run the other way from `Seat`: the early ones
// are 0 to 2, and BTN and SB are 5 and 6.
template <int kSeats, int... kLit>
void DrawSeats(Canvas& canvas, const Rect& box) {
  DrawSeatPlan(canvas, box, kSeats, {kLit...});
}

// The numbers add up to a stack within the tile's range: 3 for 2-4, 4 + 2 = 6 for 5-7, and 3 + 5 +
// 2 = 10 for 8-10.
template <int... kPiles>
void DrawStack(Canvas& canvas, const Rect& box) {
  DrawChipPiles(canvas, Rect::Around(box.center(), box.w, 50), {kPiles...}, art::kHearts);
}

}  // namespace

O_TRAIN_CUSTOM::O_TRAIN_CUSTOM(O_APP& app, O_NASH& module, O_TRAIN_MENU& menu)
    : Screen(app, "iO_CUSTOM"), module_(module), fp(menu) {
  Add<O_BG>();
  Add<IconButton>("BACK", kTopLeftButton, "arrow_back");
  Add<Text>("title", kTitlePlace, art::kTitle, "CUSTOM SETTINGS");
  // Both views must exist before the rows are laid out, since those add tiles and remarks to them.
  ring_view_ = &Add<Node>("ring_view");
  heads_up_view_ = &Add<Node>("heads_up_view");
  LayOutHeadsUp();
  LayOutPositions();
  LayOutStacks();
  LayOutAntes();

  AddRowCaption(*this, FullRow(994, 0), "YOU WILL BE DEALT");
  Add<Panel>("summary", FullRow(994, 164));
  txt_Custom_lib = &Add<Text>("txt_Custom_lib", FullRow(994, 164).Inset(30, 16), art::kBody);
  Add<Button>("O_BTN_APPLY", Rect{135, 1190, 480, 108}, "APPLY");
}

void O_TRAIN_CUSTOM::LayOutHeadsUp() {
  AddRowCaption(*this, kHeadsUpRow, "TABLE");
  // The switch goes on the screen itself, as it has to stay in reach in both modes.
  heads_up_switch_ = AddTile(*this, kHeadsUpRow, 0, {"D_POS_4", "RB_POS_4", "O_ICONE_HU"},
                             {DrawSeats<2, 0, 1>, "Heads-up", "Two players"});
  // Small blind first, as in `PosHu`.
  heads_up_seats_ = {AddTile(*heads_up_view_, kHeadsUpRow, 1, {"D_HU_SB", "RB_BB_SB", "O_ICONE_SB"},
                             {MarkerIcon(Marker::kSmallBlind), "Small blind", "Push or fold"}),
                     AddTile(*heads_up_view_, kHeadsUpRow, 2, {"D_HU_BB", "RB_BB_BB", "O_ICONE_BB"},
                             {MarkerIcon(Marker::kBigBlind), "Big blind", "Call or fold"})};
  AddRemark(*ring_view_, kHeadsUpRow, 1, 3, "Three to eight players. Turn heads-up on to train against one.");
}

void O_TRAIN_CUSTOM::LayOutPositions() {
  AddRowCaption(*this, kPositionRow, "POSITIONS");
  positions_ = {AddTile(*ring_view_, kPositionRow, 0, {"D_POS_1", "RB_POS_1", "O_ICONE_EARLY"},
                        {DrawSeats<8, 0, 1, 2>, "Early", "HJ-3 to HJ-1"}),
                AddTile(*ring_view_, kPositionRow, 1, {"D_POS_2", "RB_POS_2", "O_ICONE_MIDDLE"},
                        {DrawSeats<8, 3, 4>, "Middle", "HJ and CO"}),
                AddTile(*ring_view_, kPositionRow, 2, {"D_POS_3", "RB_POS_3", "O_ICONE_LATE"},
                        {DrawSeats<8, 5, 6>, "Late", "BTN and SB"})};
  // Takes all three places, since the position tiles vanish with `ring_view_`.
  AddRemark(*heads_up_view_, kPositionRow, 0, 3, "Heads-up, the two blinds are the only positions.");
}

void O_TRAIN_CUSTOM::LayOutStacks() {
  AddRowCaption(*this, kStackRow, "YOUR STACK");
  // Stacks apply to both kinds of table, so these tiles belong to neither view.
  stacks_ = {AddTile(*this, kStackRow, 0, {"D_BB_1", "RB_BB_1", "O_ICONE_BB1"}, {DrawStack<3>, "2-4 BB"}),
             AddTile(*this, kStackRow, 1, {"D_BB_2", "RB_BB_2", "O_ICONE_BB2"}, {DrawStack<4, 2>, "5-7 BB"}),
             AddTile(*this, kStackRow, 2, {"D_BB_3", "RB_BB_3", "O_ICONE_BB3"}, {DrawStack<3, 5, 2>, "8-10 BB"})};
}

void O_TRAIN_CUSTOM::LayOutAntes() {
  AddRowCaption(*this, kAnteRow, "ANTE");
  antes_ = AddAnteTiles(*this, kAnteRow);
  // Starts at the second place: heads-up, `MajRb` hides the other antes but leaves the "No ante"
  // tile in the first.
  AddRemark(*heads_up_view_, kAnteRow, 1, kAntes.size(), "Heads-up hands have no ante.");
}

}  // namespace talvocar::pushfold
