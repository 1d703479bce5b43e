#include <string>

#include "art/type.h"
#include "games/patience/grid_art.h"
#include "games/patience/table.h"
#include "ui/widgets/picture.h"

namespace talvocar::patience {
namespace {

constexpr double kCardSize = 0.96;
constexpr double kPreviewSize = 0.76;
constexpr double kPlaceAtRest = 0.9;

void DrawTray(Canvas& canvas, const Rect& box) {
  canvas.FillRect(box, art::kShade, art::kPanelCorner);
  art::DrawCardRim(canvas, art::CardPlace(box.center(), kCardSize).Inset(-5), art::kAccent);
}

}  // namespace

Rect Table::RectOf(int place) {
  return art::CardPlace({115.0 + 130 * ColumnOf(place), 220.0 + 164 * RowOf(place)}, kCardSize);
}

Point Table::OfferPoint(int position) {
  return std::array<Point, 3>{{{375, 1130}, {226, 1148}, {126, 1148}}}[position];
}

PlaceView::PlaceView(int place)
    : Node((place < 9 ? "CARD_0" : "CARD_") + std::to_string(place + 1)),
      CARD(Add<CardView>("CARD", Point{}, kCardSize / kPlaceAtRest, CardView::Blank::kEmptyPlace)),
      LOCK(Add<Picture>("LOCK", LockPlace(CARD.box()), DrawLock)) {
  SetScale(kPlaceAtRest);
  SetVisible(false);
  LOCK.SetVisible(false);
}

Table::Table(Chance& chance, int cards) : Node("table"), chance_(chance) {
  constexpr TextStyle kCaption = art::kCaption.Colored(art::kText.WithAlpha(0.7));

  band_ = &Add<Picture>("band", Rect{}, DrawLineBand);
  band_->SetVisible(false);
  for (int place = 0; place < kPlaceCount; ++place) {
    places_[place] = &Add<PlaceView>(place);
    places_[place]->MoveTo(RectOf(place).center());
  }

  combiLibTxt = &Add<Text>("combiLibTxt", kMessagePlace, art::kHeading.Sized(40).Colored(art::kAccent));

  Add<Picture>("tray", Rect::Around(OfferPoint(0), 632, 196), DrawTray);
  Add<Text>("next_caption", Rect{84, 1048, 184, 30}, kCaption, "NEXT");
  Add<Text>("left_caption", Rect{466, 1072, 200, 30}, kCaption, "CARDS LEFT");
  TNbCartes = &Add<Text>("TNbCartes", Rect{466, 1104, 200, 88}, art::kDisplay.Sized(76), std::to_string(cards));
  offer_[2] = &Add<CardView>("CARD_NEXT2", OfferPoint(2), kPreviewSize);
  offer_[1] = &Add<CardView>("CARD_NEXT1", OfferPoint(1), kPreviewSize);
  offer_[0] = &Add<CardView>("CURCARD", OfferPoint(0), kCardSize);
  for (CardView* card : offer_) card->SetVisible(false);
}

}  // namespace talvocar::patience
