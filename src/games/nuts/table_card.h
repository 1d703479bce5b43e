#pragma once

#include <functional>
#include <string>

#include "stage/node.h"
#include "ui/widgets/card_view.h"

namespace talvocar::nuts {

/// One of the twenty places of the table, with the card that lies on it. The card flies to an answer slot and back, and
/// takes no taps on the way.
class O_NUTS_CARD : public Node {
 public:
  using OnTap = std::function<void(O_NUTS_CARD&)>;

  O_NUTS_CARD(std::string name, Point place, OnTap on_tap);

  /// The card that it was last given.
  Card CardNum() const { return Card(CARD.frame() - 1); }

  /// Takes a new card, tilted by `degrees`, with nothing left of what happened to the last one.
  void SetCard(Card card, int degrees);
  /// Shows it on its place and takes taps.
  void InitPos();

  /// Flies to an answer slot. A flight that another one cuts short never lands.
  void MoveToBoard(Point slot, Action on_landing = {});
  /// Flies back to its place.
  void Moveback() { MoveToBoard(place_); }

  void Pulse();
  /// Rims it as one of the best five.
  void MarkAsNuts();

 protected:
  void OnPress(const Press& press) override;

 private:
  CardView& CARD;
  Point place_;
  OnTap on_tap_;
};

}  // namespace talvocar::nuts
