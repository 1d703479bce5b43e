/*
 * Paints what the frame asks for: a card, else a suit, else the blank. A rim goes on top of
 * whichever it is.
 */
#include "ui/widgets/card_view.h"

namespace talvocar {

void CardView::Paint(Canvas& canvas) const {
  if (const auto shown_card = card()) {
    art::DrawCard(canvas, *shown_card, box());
  } else if (frame() >= kFirstSuitFrame) {
    // Frame 62 gives suit 2.
    art::DrawSuitCard(canvas, static_cast<Suit>(frame() - kFirstSuitFrame), box());
  } else if (blank_ == Blank::kBack) {
    art::DrawCardBack(canvas, box());
  } else {
    art::DrawEmptyPlace(canvas, box());
  }
  if (rim_) art::DrawCardRim(canvas, box(), *rim_);
}

}  // namespace talvocar
