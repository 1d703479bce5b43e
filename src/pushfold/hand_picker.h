#pragma once

#include <functional>
#include <optional>

#include "pushfold/hand_class.h"
#include "stage/text.h"
#include "ui/screen.h"
#include "ui/widgets/card_view.h"

namespace talvocar::pushfold {

using HandReceiver = std::function<void(HandClass)>;

/// Two cards that stand for a hand class: a heart, and another heart if it is suited, else a spade.
struct HandFaces {
  CardView* high = nullptr;
  CardView* low = nullptr;

  void Show(HandClass hand) const;
  bool TakenBy(const Press& press) const { return press.Hits(*high) || press.Hits(*low); }
};

/// The picker's last question, `iO_BT_SUITED`: suited or not.
class O_CARD_PICKER_SUITED : public Screen {
 public:
  O_CARD_PICKER_SUITED(O_APP& app, HandReceiver on_pick);

  void Open(Rank one, Rank other);

 protected:
  void OnPress(const Press& press) override;

 private:
  HandReceiver on_pick_;
  HandFaces suited_;
  HandFaces offsuit_;
};

/// Asks for a starting hand in two or three taps, `iO_CARD_PICKER`. It closes only once the hand is complete.
class O_CARD_PICKER : public Screen {
 public:
  O_CARD_PICKER(O_APP& app, HandReceiver on_pick);

  void Open();

 protected:
  void OnPress(const Press& press) override;

 private:
  /// Hearts for the first card; then spades, but for the card that was taken.
  void AfficheCartes();
  void Pick(Rank rank);
  void Close(HandClass hand);

  HandReceiver on_pick_;
  std::optional<Rank> oNumCard1;  ///< The first rank picked.

  Text* Titre;  ///< The question.
  // From the ace down.
  std::array<CardView*, kRankCount> faces_;
  std::array<Text*, kRankCount> labels_;
  O_CARD_PICKER_SUITED* iO_BT_SUITED;
};

}  // namespace talvocar::pushfold
