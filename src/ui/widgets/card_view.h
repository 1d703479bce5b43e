#pragma once

#include <optional>
#include <string>

#include "art/cards.h"
#include "stage/node.h"

namespace talvocar {

/// A place for one card. Frame 1 shows no card, frame id + 1 that card, and frames 60 to 63 the four suits.
class CardView : public Node {
 public:
  /// What shows when there is no card.
  enum class Blank { kBack, kEmptyPlace };

  /// `size` is a share of a card's full size. It sets the box, so the node's own scale starts at 1.
  CardView(std::string name, Point center, double size = 1, Blank blank = Blank::kBack)
      : Node(std::move(name), art::CardPlace(center, size)), blank_(blank) {}

  std::optional<Card> card() const { return Card::FromId(frame() - 1); }
  void SetCard(std::optional<Card> card) { SetFrame(card ? card->id() + 1 : 1); }
  void SetSuit(Suit suit) { SetFrame(kFirstSuitFrame + IndexOf(suit)); }

  /// Singles it out with a coloured rim, or no longer.
  void SetRim(std::optional<Color> rim) { Change(rim_, rim); }

 protected:
  void Paint(Canvas& canvas) const override;

 private:
  static constexpr int kFirstSuitFrame = 60;

  Blank blank_;
  std::optional<Color> rim_;
};

}  // namespace talvocar
