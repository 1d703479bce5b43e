#pragma once

#include <span>

#include "games/cards/card.h"
#include "stage/canvas.h"

namespace talvocar::art {

inline constexpr double kCardWidth = 112;
inline constexpr double kCardHeight = 156;
/// How much of a card's left side must show, at full size, for its rank and suit to be read.
inline constexpr double kCardIndexWidth = 68;
/// How far a rim reaches outside the card, at full size.
inline constexpr double kCardRimReach = 9.5;

/// The place of a card around `center`, at `scale` times its full size.
constexpr Rect CardPlace(Point center, double scale = 1) {
  return Rect::Around(center, kCardWidth * scale, kCardHeight * scale);
}

Color ColorOf(Suit suit);

/// The suit's sign, filling the square `place`.
void DrawSuit(Canvas& canvas, Suit suit, const Rect& place, Color color);

void DrawCard(Canvas& canvas, Card card, const Rect& place);
/// A dull card with its rank and suit side by side, which can be read when only its top third shows.
void DrawCardSetAside(Canvas& canvas, Card card, const Rect& place);
void DrawCardBack(Canvas& canvas, const Rect& place);
/// Where a card can go.
void DrawEmptyPlace(Canvas& canvas, const Rect& place);
/// A blank card that bears only a suit.
void DrawSuitCard(Canvas& canvas, Suit suit, const Rect& place);
/// A rim around the card at `place` that singles it out.
void DrawCardRim(Canvas& canvas, const Rect& place, Color color);

/// Cards side by side around `center`.
void DrawCardRow(Canvas& canvas, std::span<const Card> cards, Point center, double scale);
/// Cards held in a hand, overlapping and turned outwards.
void DrawCardFan(Canvas& canvas, std::span<const Card> cards, Point center, double scale);

}  // namespace talvocar::art
