/*
 * Sets the measures of the table and builds its nodes, which are all created once by the
 * constructors. The movements read the same `RectOf` and `OfferPoint` as the layout, so a change
 * there moves the resting places and the flights together. What belongs to a later moment starts
 * hidden and is shown by the method that needs it.
 */
#include <string>

#include "app/number_text.h"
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

/// Takes the place of the card to play, and says whose grid shows once the banner has gone.
void DrawChampionMark(Canvas& canvas, const Rect& box) {
  constexpr TextStyle kWords = art::kLabel.Sized(22).Colored(art::kAccent);
  art::DrawIcon(canvas, "emoji_events", Rect::Around({box.center().x, box.y + 44}, 64), art::kAccent);
  DrawText(canvas, "Villain's", {box.x, box.y + 82, box.w, 28}, kWords);
  DrawText(canvas, "grid", {box.x, box.y + 108, box.w, 28}, kWords);
}

}  // namespace

// Centres lie 130 apart across and 164 down: column 2 of row 1 is at 115 + 260 = 375 and 220 + 164
// = 384.
Rect Table::RectOf(int place) {
  return art::CardPlace({115.0 + 130 * ColumnOf(place), 220.0 + 164 * RowOf(place)}, kCardSize);
}

// The waiting cards lie to the left of the card to play, so a shift runs to the right. The
// position must be 0 to 2, as it indexes the array directly.
Point Table::OfferPoint(int position) {
  return std::array<Point, 3>{{{375, 1130}, {232, 1148}, {130, 1148}}}[position];
}

// The card is enlarged by as much as the resting place shrinks it: 0.96 / 0.9 * 0.9 is 0.96, the
// size of the card that flies in, so the swap on landing shows no jump. At full scale in a pulse
// it reaches about 1.07.
PlaceView::PlaceView(int place)
    : Node("CARD_" + doubleDigitFormat(place + 1)),
      CARD(Add<CardView>("CARD", Point{}, kCardSize / kPlaceAtRest, CardView::Blank::kEmptyPlace)),
      LOCK(Add<Picture>("LOCK", LockPlace(CARD.box()), DrawLock)) {
  SetScale(kPlaceAtRest);
  SetVisible(false);
  LOCK.SetVisible(false);
}

Table::Table(Chance& chance, int cards) : Node("table"), chance_(chance) {
  constexpr TextStyle kCaption = art::kCaption.Colored(art::kText.WithAlpha(0.7));

  // Has no size yet; `ShowLine` fits it to a line before it shows.
  band_ = &Add<Picture>("band", Rect{}, DrawLineBand);
  band_->SetVisible(false);
  for (int place = 0; place < kPlaceCount; ++place) {
    places_[place] = &Add<PlaceView>(place);
    places_[place]->MoveTo(RectOf(place).center());
  }

  combiLibTxt = &Add<Text>("combiLibTxt", kMessagePlace, art::kHeading.Sized(40).Colored(art::kAccent));
  hint_ = &Add<Text>("hint", kMessagePlace, art::kLabel.Sized(30), "Tap a place for the framed card");
  hint_->SetVisible(false);

  Add<Picture>("tray", Rect::Around(OfferPoint(0), 632, 196), DrawTray);
  for (const int position : {1, 2}) {
    const Point center = OfferPoint(position);
    Add<Text>("preview_caption", Rect::Around({center.x, 1063}, 96, 30), kCaption, position == 1 ? "NEXT" : "THEN");
    // Stays when `ShiftOffer` hides the card above it, and so marks the position as empty.
    Add<Picture>("preview_place", art::CardPlace(center, kPreviewSize).Inset(3), art::DrawEmptyPlace);
  }
  champion_mark_ = &Add<Picture>("champion_mark", art::CardPlace(OfferPoint(0), kCardSize), DrawChampionMark);
  champion_mark_->SetVisible(false);
  Add<Text>("left_caption", Rect{466, 1048, 200, 30}, kCaption, "CARDS LEFT");
  TNbCartes = &Add<Text>("TNbCartes", Rect{466, 1104, 200, 88}, art::kDisplay.Sized(76), std::to_string(cards));
  offer_[2] = &Add<CardView>("CARD_NEXT2", OfferPoint(2), kPreviewSize);
  offer_[1] = &Add<CardView>("CARD_NEXT1", OfferPoint(1), kPreviewSize);
  // Sizes belong to the views, so a card that moves up from position 1 changes from 0.76 to 0.96
  // at once.
  offer_[0] = &Add<CardView>("CURCARD", OfferPoint(0), kCardSize);
  for (CardView* card : offer_) card->SetVisible(false);
}

}  // namespace talvocar::patience
