#include "app/number_text.h"
#include "art/controls.h"
#include "art/type.h"
#include "games/nuts/nuts_game.h"
#include "ui/widgets/picture.h"

namespace talvocar::nuts {
namespace {

/// Four rows of five, far enough apart for tilted cards never to touch.
constexpr Point PlaceAt(int place) {
  constexpr int kColumns = 5;
  const int row = place / kColumns;
  return {107.0 + 134 * (place % kColumns), 303.0 + 170 * row};
}

/// Shows where a chosen card goes back to. It is fainter than an answer slot, which asks to be filled.
void DrawPlaceMark(Canvas& canvas, const Rect& box) {
  canvas.DrawKept("nuts place", box,
                  [&](Canvas& kept) { kept.FillRect(box.Inset(5), art::kBlack.WithAlpha(0.11), 10); });
}

/// A text on a red plate, which a player notices without looking away from the cards.
class Refusal : public Text {
 public:
  using Text::Text;

 protected:
  void Paint(Canvas& canvas) const override {
    art::DrawPill(canvas, box(), art::kHearts);
    Text::Paint(canvas);
  }
};

}  // namespace

O_NUTS_MAIN::O_NUTS_MAIN(O_APP& app, GameHost& host)
    : ScoredGame(app, host, Game::kNuts, {"O_NUTS_MAIN", DialogCode::NUTS_EXITGAME}) {
  TIMEBARRE = &Add<O_DEAL_TIMEBAR>([this] { GameOverEndTime(); }, [this] { VilainClic(); });
  outcome_ = &Add<Text>("outcome", Rect{59, 170, 632, 42}, art::kHeading.Sized(32));
  outcome_->SetVisible(false);
  START.SetY(558);

  constexpr Rect kLine = Rect::Around({375, 931}, 648, 56);
  txtHelp = &Add<Text>("txtHelp", kLine, art::kLabel.Sized(30), "Tap the five cards of the best hand");
  NOGOOD = &Add<Refusal>("NOGOOD", kLine, art::kHeading.Sized(30), "Not the nuts! Tap a card to take it back");
  txtCombi = &Add<Text>("txtCombi", kLine, art::kDisplay.Sized(46).Colored(art::kAccent));

  Add<Picture>("tray", Rect::Around({375, TabPosBoardY}, kStage.w, 184),
               [](Canvas& canvas, const Rect& box) { canvas.FillRect(box, art::kShade); });
  for (int slot = 0; slot < kHandSize; ++slot) Add<Picture>("slot", art::CardPlace(SlotAt(slot)), art::DrawEmptyPlace);

  for (int place = 0; place < kPlaceCount; ++place) Add<Picture>("mark", art::CardPlace(PlaceAt(place)), DrawPlaceMark);
  for (int place = 0; place < kPlaceCount; ++place) {
    ListeCards[place] = &Add<O_NUTS_CARD>("CARD_" + doubleDigitFormat(place + 1), PlaceAt(place),
                                          [this](O_NUTS_CARD& card) { OnCardTap(card); });
  }
}

}  // namespace talvocar::nuts
