/*
 * Builds the slots dialog and the thumbnails in it. Each thumbnail places its captions from the
 * same layout as its cards, so the two move together. The names given here are the ones that the
 * press handler looks for.
 */
#include "art/chips.h"
#include "art/type.h"
#include "odds/slots_dialog.h"
#include "ui/widgets/background.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/picture.h"

namespace talvocar::odds {
namespace {

// Measured from the thumbnail's own corner. The hands start at x 143, 358 and 573; the flop lies
// at 143, 205 and 267, and the turn at 335 instead of 329 because of the gap.
constexpr TableLayout kCards{.first_hand = {{143, 88}, 62, 0.52},
                             .hand_pitch = 215,
                             .board = {{143, 218}, 62, 0.52},
                             .turn_gap = 6,
                             .dead = {{449, 218}, 62, 0.52}};

}  // namespace

O_ODDS_LS_HANDS::O_ODDS_LS_HANDS(int slot, Point top_left) : Node("O_SLOT_" + std::to_string(slot + 1), top_left) {
  Add<Panel>("panel", Rect{0, 0, art::kContentWidth, 280});
  Add<Picture>("number", Rect::Around({58, 140}, 68), [slot](Canvas& canvas, const Rect& box) {
    art::DrawMarker(canvas, box, std::to_string(slot + 1), art::kAccent, art::kGround);
  });
  // Places a caption from the centre of the row's first card: the board's, at (143, 218), puts the
  // caption's corner at (114, 144).
  const auto add_caption = [this](std::string caption, const CardRow& row) {
    Add<Text>("caption", Rect{row.first.x - 29, row.first.y - 74, 128, 28}, art::kCaption.Sized(20).Left(),
              std::move(caption));
  };
  for (int hand = 0; hand < kHandCount; ++hand) add_caption("HAND " + std::to_string(hand + 1), kCards.Hand(hand));
  add_caption("BOARD", kCards.board);
  add_caption("DEAD", kCards.dead);
  // The card views must exist before they can be arranged.
  cards_.AddTo(*this);
  cards_.Arrange(kCards);
}

O_ODDS_LOADSAVE::O_ODDS_LOADSAVE(O_APP& app, O_ODDS_CALC& calculator) : Dialog(app, "iO_LOADSAVE", calculator) {
  Add<O_BG>();
  Titre = &Add<Text>("Titre", kTitlePlace.Moved(0, -12), art::kHeading.Sized(42));
  instruction_ = &Add<Text>("instruction", Rect{124, 86, 502, 34}, art::kNote);
  Add<IconButton>("CLOSE_LS", kTopRightButton, "close");
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // The tops are 134, 430, 726 and 1022. A panel is 280 high, which leaves 16 between slots.
    O_SLOT[slot] = &Add<O_ODDS_LS_HANDS>(slot, Point{art::kMargin, 134 + 296.0 * slot});
  }
}

}  // namespace talvocar::odds
