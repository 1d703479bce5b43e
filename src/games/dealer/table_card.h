#pragma once

#include "ui/widgets/card_view.h"

namespace talvocar::dealer {

/// A card of the board or of a seat.
class TableCard : public CardView {
 public:
  using CardView::CardView;

  /// Ends whatever it was doing, and shows its back.
  void PutFaceDown(double tilt);
  /// Swells and shrinks again, moving by `shift` as it swells; a leg is one way.
  void Pulse(Seconds leg, int legs, Point shift);
  /// What it covers on the stage, rim included, when a pulse has swollen it where it stands.
  Rect SwollenBounds() const;
  /// After `delay`, dulls and rises to make room for a card that plays.
  void StepAside(Seconds delay);
  void SlideOff(double by);

 protected:
  void Paint(Canvas& canvas) const override;

 private:
  double aside_ = 0;  ///< How far it has stepped aside, 0 to 1.
};

}  // namespace talvocar::dealer
