/*
 * Adds page 39 to the help book, with the rules as text and DrawExample as its picture. The
 * picture asks BestFive for the hand, so its rims and slots follow the game's own rating.
 */
#include "games/nuts/nuts_help.h"

#include "art/cards.h"
#include "art/controls.h"
#include "art/type.h"
#include "games/cards/card_literal.h"
#include "games/nuts/answer.h"

namespace talvocar::nuts {
namespace {

/// Nine cards whose straight catches the eye before their flush, and that flush in the slots.
void DrawExample(Canvas& canvas) {
  constexpr double kScale = 0.8;
  constexpr int kTopRow = 5;
  // The hearts 9 4 Q 2 7 make the flush, and K Q J T 9 the straight; the nine and queen of hearts
  // belong to both.
  const std::vector<Card> table = CardsNamed("9h Ks 4h Tc Qh Jd 2h 9c 7h");
  const Five best = BestFive(table);
  for (int at = 0; at < std::ssize(table); ++at) {
    // The lower row of four starts at 175, half a step of 112 after 119, which centres it under
    // the five.
    const Point center = at < kTopRow ? Point{119.0 + 112 * at, 90} : Point{175.0 + 112 * (at - kTopRow), 234};
    const Rect place = art::CardPlace(center, kScale);
    art::DrawCard(canvas, table[at], place);
    if (CardSet(best).Has(table[at])) art::DrawCardRim(canvas, place, art::kAccent);
  }
  DrawText(canvas, "The flush beats the straight", {43, 318, 600, 44}, art::kLabel.Sized(30).Colored(art::kAccent));
  canvas.FillRect({53, 376, 580, 164}, art::kShade, art::kPanelCorner);
  art::DrawCardRow(canvas, best, {343, 458}, 0.88);
}

}  // namespace

void AddHelp(HelpBook& book) {
  book[39] = {"Find the nuts",
              "Tap the five cards that make the best poker hand on the table, kickers included. "
              "Tap a chosen card to put it back.\r\r"
              "A wrong five only costs time: the game ends when the bar runs out. "
              "The table grows from 6 cards to 20, and then the bar speeds up.",
              DrawExample};
}

}  // namespace talvocar::nuts
