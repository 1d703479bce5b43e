/*
 * Asks for a hand class step by step. Pick stores the first rank in oNumCard1 and redraws the
 * cards; the same rank again then closes the picker with a pair, while another rank opens
 * iO_BT_SUITED with both ranks.
 */
#include "pushfold/hand_picker.h"

#include "art/palette.h"

namespace talvocar::pushfold {

void HandFaces::Show(HandClass hand) const {
  high->SetCard(Card(hand.high(), Suit::kHearts));
  low->SetCard(Card(hand.low(), hand.suited() ? Suit::kHearts : Suit::kSpades));
}

void O_CARD_PICKER_SUITED::Open(Rank one, Rank other) {
  suited_.Show({one, other, true});
  offsuit_.Show({one, other, false});
  Present();
}

void O_CARD_PICKER_SUITED::OnPress(const Press& press) {
  for (const HandFaces& faces : {suited_, offsuit_}) {
    if (!faces.TakenBy(press)) continue;
    Dismiss();
    // The two cards carry the answer: Show gave them equal suits only for the suited hand, and the
    // HandClass constructor compares the suits to tell which it was.
    on_pick_({faces.high->card().value(), faces.low->card().value()});
  }
}

void O_CARD_PICKER::Open() {
  // Must come before AfficheCartes, which reads it to choose the suits and the rim.
  oNumCard1.reset();
  Titre->SetText("Select first card");
  AfficheCartes();
  Present();
}

void O_CARD_PICKER::OnPress(const Press& press) {
  // At most one of the two is a line; the other is -1.
  const int line = std::max(press.IndexIn(faces_), press.IndexIn(labels_));
  if (line >= 0) Pick(RankAt(line));
}

void O_CARD_PICKER::AfficheCartes() {
  for (int line = 0; line < kRankCount; ++line) {
    const bool taken = oNumCard1 == RankAt(line);
    faces_[line]->SetCard(Card(RankAt(line), !oNumCard1 || taken ? Suit::kHearts : Suit::kSpades));
    faces_[line]->SetRim(taken ? std::optional(art::kAccent) : std::nullopt);
  }
}

void O_CARD_PICKER::Pick(Rank rank) {
  if (!oNumCard1) {
    oNumCard1 = rank;
    Titre->SetText("Select second card");
    AfficheCartes();
  } else if (rank == *oNumCard1) {
    Close({rank, rank, false});
  } else {
    Titre->SetText("Select suited or not");
    ClicOff();
    iO_BT_SUITED->Open(*oNumCard1, rank);
  }
}

void O_CARD_PICKER::Close(HandClass hand) {
  Dismiss();
  on_pick_(hand);
}

}  // namespace talvocar::pushfold
