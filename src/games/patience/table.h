#pragma once

#include <array>
#include <optional>
#include <span>

#include "games/patience/round.h"
#include "platform/chance.h"
#include "stage/text.h"
#include "ui/widgets/card_view.h"

namespace talvocar::patience {

/// How long a card takes to slide to its place in the offer.
inline constexpr Seconds kOfferSlide = 0.5s;

/// One place of the grid, `CARD_01` to `CARD_25`. It rests below its full size, which it reaches when it pulses.
class PlaceView : public Node {
 public:
  explicit PlaceView(int place);

  CardView& CARD;
  Node& LOCK;  ///< Shows that no card may cover it.
};

/// The grid and the cards on offer, with their movements. It knows no rule. Each game gets a new one, so that nothing
/// still pending from the last game can reach the next.
class Table : public Node {
 public:
  /// `chance` tilts the cards.
  Table(Chance& chance, int cards);

  /// The place that a press is on; -1 for none.
  int PlaceUnder(const Press& press) const { return press.IndexIn(places_); }

  /// Shows the empty places one after the other.
  void BuildGrid();
  /// Slides the first three cards in.
  void ShowFirstOffer(const Offer& offer);
  /// Moves the offer up by one card. No more cards show than are left to place.
  void ShiftOffer(const Offer& offer, int cards_left);
  /// Flies the first card of the offer to a place, while any card there flies off, and then calls `on_placed`.
  void FlyCardTo(int place, int cards_left, Action on_placed);

  /// Singles a line out, makes its cards pulse and tells its points.
  void ShowLine(const ScoredLine& line);
  void ClearLine();
  void ShowLock(int place) { places_[place]->LOCK.SetVisible(true); }
  /// Makes room for the prompt.
  void ShowGameOver();

  /// Clears the grid and lays out the champion's cards. Places beyond the last of them stay hidden.
  void ShowChampionGrid(std::span<const std::optional<Card>> grid);

 private:
  static Rect RectOf(int place);
  /// Where the card at that position of the offer rests.
  static Point OfferPoint(int position);

  void Land(int place);
  void SlideOffer(int position, Card card, double from_x, double tilt);
  double RandomTilt() { return chance_.KwRandomNumber(0, 4) - 2; }
  /// Makes the cards of a line pulse.
  void AnimGroupeCartes(const Line& line);

  Chance& chance_;
  Node* band_;
  Node* hint_;  ///< Says what to do, until the first card is placed.
  Node* champion_mark_;
  Text* combiLibTxt;  ///< The hand and the points of the line scored last.
  Text* TNbCartes;    ///< The number of cards left to place.
  std::array<PlaceView*, kPlaceCount> places_{};
  std::array<CardView*, 3> offer_{};  ///< `CURCARD`, the card to place, then `CARD_NEXT1` and `CARD_NEXT2`.
};

/// Between the grid and the offer: the line's label during the game, the prompt after it.
inline constexpr Rect kMessagePlace{59, 968, 632, 56};

}  // namespace talvocar::patience
