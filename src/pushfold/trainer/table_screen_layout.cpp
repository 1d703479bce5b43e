/*
 * Builds the trainer's table screen in its constructor: the background first, then the header, the
 * felt with its markers and villains, the hero's cards and buttons, and last the result. The
 * layout steps store the widgets in pointer members, so a member can be used only once its step
 * has run. Seats and cards are placed in mirror image about x = 375.
 */
#include "art/type.h"
#include "pushfold/pushfold_module.h"
#include "pushfold/trainer/table_screen.h"
#include "pushfold/trainer/trainer_art.h"
#include "ui/widgets/picture.h"

namespace talvocar::pushfold {
namespace {

/// The villains' faces, clockwise from the hero's left.
constexpr std::array<Point, kVillainSeats> kSeatCenters{
    {{144, 806}, {82, 572}, {158, 336}, {375, 250}, {592, 336}, {668, 572}, {606, 806}}};
constexpr Rect kStackPlace = Rect::Around({375, 1100}, 164, 54);

// The box is centred on the origin, so a marker has no place at the table until it is moved. The
// lambda copies `marker`, because the parameter is gone once this function returns.
Node& AddMarker(Node& table, const char* name, Marker marker) {
  return table.Add<Picture>(name, Rect::Around({}, 58),
                            [marker](Canvas& canvas, const Rect& box) { DrawTableMarker(canvas, marker, box); });
}

void DrawStackPlate(Canvas& canvas, const Rect& box) {
  art::DrawPanel(canvas, box, art::kGround, art::kAccent, box.h / 2);
}

}  // namespace

// The Screen base is initialised before the members, which is what lets iO_BG call Add in the
// initialiser list.
O_TRAIN_MAIN::O_TRAIN_MAIN(O_APP& app, O_NASH& module, O_TRAIN_MENU& menu)
    : Screen(app, "iO_MAIN_TRAINING"), module_(module), fp(menu), iO_BG(&Add<O_BG>()) {
  LayOutHeader();
  LayOutTable();
  LayOutHero();
  iO_TRAINING_RESULT = &Add<O_TRAIN_RESULT>(module.gTables);
}

void O_TRAIN_MAIN::LayOutHeader() {
  Add<IconButton>("BACK", kTopLeftButton, "arrow_back");
  txtLevel = &Add<Text>("txtLevel", Rect{132, 32, 130, 42}, art::kHeading.Sized(32).Left());
  iO_BARRE_10ALAS = &Add<O_TRAIN_BARRE_10ALAS>(Rect{132, 80, 260, 18});
  tNumeroMain = &Add<Text>("tNumeroMain", Rect{428, 36, 180, 36}, art::kLabel.Left());
  iO_POUR_SESSION = &Add<O_TRAIN_BARRE_POURCENT>("iO_POUR_SESSION", Rect{428, 80, 290, 18}, 28);
}

void O_TRAIN_MAIN::LayOutTable() {
  felt_ = &Add<Picture>("felt", Rect::Around({374, 622}, 550, 660), DrawTable);
  tANTE = &Add<Text>("tANTE", Rect::Around({367, 610}, 196, 44), art::kHeading.Sized(30));
  O_BTN = &AddMarker(*this, "O_BTN", Marker::kButton);
  O_SB = &AddMarker(*this, "O_SB", Marker::kSmallBlind);
  O_BB = &AddMarker(*this, "O_BB", Marker::kBigBlind);
  for (int seat = 0; seat < kVillainSeats; ++seat) {
    // Names count from 1 and seats from 0, so seat 0 is iO_PLAYER_1.
    seats_[seat] = &Add<O_TRAIN_PLAYER>("iO_PLAYER_" + std::to_string(seat + 1), kSeatCenters[seat]);
  }
}

void O_TRAIN_MAIN::LayOutHero() {
  // 303 and 447 lie 72 to either side of 375, the middle of the stack plate.
  cards_ = {&Add<CardView>("CARTE_1", Point{303, kCardsY}, 1.22), &Add<CardView>("CARTE_2", Point{447, kCardsY}, 1.22)};
  Add<Picture>("stack_plate", kStackPlace, DrawStackPlate);
  tPlayer_BB = &Add<Text>("tPlayer_BB", kStackPlace.Inset(16, 4), art::kHeading.Colored(art::kAccent));
  // The bar covers y 1146 to 1166, between the plate, which ends at 1127, and the buttons, which
  // begin at 1190.
  iO_TIMEBAR = &Add<O_TRAIN_TIMEBAR>(Rect::Around({375, 1156}, 606, 20));
  fold = &Add<Button>("fold", Rect{art::kMargin, 1190, 331, 112}, "FOLD", Button::Look::kBad);
  push = &Add<Button>("push", Rect{387, 1190, 331, 112}, "PUSH", Button::Look::kGood, "TXT_PUSH");
}

}  // namespace talvocar::pushfold
