#include "art/chips.h"
#include "art/type.h"
#include "odds/slots_dialog.h"
#include "ui/widgets/background.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/picture.h"

namespace talvocar::odds {

O_ODDS_LS_HANDS::O_ODDS_LS_HANDS(int slot, Point top_left) : Node("O_SLOT_" + std::to_string(slot + 1), top_left) {
  Add<Panel>("panel", Rect{0, 0, art::kContentWidth, 280});
  Add<Picture>("number", Rect::Around({58, 140}, 68), [slot](Canvas& canvas, const Rect& box) {
    art::DrawMarker(canvas, box, std::to_string(slot + 1), art::kAccent, art::kGround);
  });
  const auto row_under = [this](std::string caption, double left, double top) {
    Add<Text>("caption", Rect{left, top, 128, 28}, art::kCaption.Sized(20).Left(), std::move(caption));
    return CardRow{{left + 31, top + 74}, 66, 0.55};
  };
  for (int hand = 0; hand < kHandCount; ++hand) {
    cards_.AddHand(*this, hand, row_under("HAND " + std::to_string(hand + 1), 112 + 211.0 * hand, 14));
  }
  cards_.AddBoard(*this, row_under("BOARD", 112, 144), 10);
  cards_.AddDead(*this, row_under("DEAD", 404, 144));
}

O_ODDS_LOADSAVE::O_ODDS_LOADSAVE(O_APP& app, O_ODDS_CALC& calculator) : Dialog(app, "iO_LOADSAVE", calculator) {
  Add<O_BG>();
  Titre = &Add<Text>("Titre", kTitlePlace, art::kHeading.Sized(42));
  Add<IconButton>("CLOSE_LS", kTopRightButton, "close");
  for (int slot = 0; slot < kSlotCount; ++slot) {
    O_SLOT[slot] = &Add<O_ODDS_LS_HANDS>(slot, Point{art::kMargin, 134 + 296.0 * slot});
  }
}

}  // namespace talvocar::odds
