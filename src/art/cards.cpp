/*
 * Draws playing cards from outlines and text, in units of a full-size card of 112 by 156.
 * DrawOnPaper scales those units to the place, puts down blank paper and lets each kind of card
 * add its own marks, keeping the picture under a key. The row and the fan only work out positions
 * and leave the rest to DrawCard. The scale comes from the width of the place alone, so its height
 * has to be in proportion, as CardPlace makes it.
 */
#include "art/cards.h"

#include <array>
#include <string>

#include "art/palette.h"
#include "stage/text_layout.h"

namespace talvocar::art {
namespace {

constexpr Rect kFace{0, 0, kCardWidth, kCardHeight};
constexpr double kCorner = 11;
constexpr Color kPaper = Color::Rgb(0xFCFBF6);
constexpr Color kBackRed = Color::Rgb(0xA01E27);

/// The suits' outlines, in a square of 100.
const Path& OutlineOf(Suit suit) {
  // The order has to match IndexOf(suit), as in ColorOf: hearts, spades, diamonds, clubs.
  static const std::array<Path, kSuitCount> kOutlines = {
      Path("M 50 96 C 38 79 3 57 3 31 C 3 15 14 6 27 6 C 38 6 46 13 50 24 C 54 13 62 6 73 6 C 86 6 97 15 97 31 "
           "C 97 57 62 79 50 96 Z"),
      Path("M 50 1 C 62 19 96 38 96 60 C 96 73 87 81 76 81 C 67 81 59 77 54 69 C 55 83 59 92 68 99 L 32 99 "
           "C 41 92 45 83 46 69 C 41 77 33 81 24 81 C 13 81 4 73 4 60 C 4 38 38 19 50 1 Z"),
      Path("M 50 0 Q 68 28 91 50 Q 68 72 50 100 Q 32 72 9 50 Q 32 28 50 0 Z"),
      Path("M 50 2 C 63 2 72 12 72 23 C 72 30 69 35 65 40 C 82 32 98 43 98 59 C 98 72 88 81 76 81 C 66 81 58 76 54 68 "
           "C 55 83 59 92 68 99 L 32 99 C 41 92 45 83 46 68 C 42 76 34 81 24 81 C 12 81 2 72 2 59 C 2 43 18 32 35 40 "
           "C 31 35 28 30 28 23 C 28 12 37 2 50 2 Z"),
  };
  return kOutlines[IndexOf(suit)];
}

/// Draws a blank card at `place` and lets `decorate` finish it at full size.
void DrawOnPaper(Canvas& canvas, const std::string& key, const Rect& place, const Canvas::Painter& decorate) {
  // The key must tell apart everything that `decorate` draws differently, because the picture is
  // kept under it. Place and scale stay out of the key, since this transform applies them from
  // outside.
  const CanvasScope scope(canvas, Transform::At({place.x, place.y}, place.w / kCardWidth));
  // The kept area is 5 units larger on each side to hold the shadow, which reaches 2 past the left
  // edge and 3.5 past the bottom.
  canvas.DrawKept(key, kFace.Inset(-5), [&](Canvas& paper) {
    // The shadow also parts a card from the one that it overlaps.
    paper.FillRect({-2, -1, kCardWidth + 3.5, kCardHeight + 4.5}, kBlack.WithAlpha(0.3), kCorner + 2);
    paper.FillRect(kFace, kPaper, kCorner);
    decorate(paper);
  });
}

void DrawRank(Canvas& canvas, Rank rank, Color color) {
  // Ten is the one rank written with two characters, so it has a smaller size of its own.
  if (rank == Rank::kTen) return canvas.FillText("10", {4, 56}, {57, Face::kBold, -0.1}, color);
  const char letter = LetterOf(rank);
  canvas.FillText({&letter, 1}, {8, 57}, {62, Face::kBold}, color);
}

}  // namespace

Color ColorOf(Suit suit) { return std::array{kHearts, kSpades, kDiamonds, kClubs}[IndexOf(suit)]; }

void DrawSuit(Canvas& canvas, Suit suit, const Rect& place, Color color) {
  const CanvasScope scope(canvas, Transform::At({place.x, place.y}, place.w / 100));
  canvas.FillPath(OutlineOf(suit), color);
}

void DrawCard(Canvas& canvas, Card card, const Rect& place) {
  DrawOnPaper(canvas, "card " + std::to_string(card.id()), place, [card](Canvas& paper) {
    const Color ink = ColorOf(card.suit());
    DrawRank(paper, card.rank(), ink);
    DrawSuit(paper, card.suit(), {10, 67, 27, 27}, ink);  // still shows when the next card covers the large one
    DrawSuit(paper, card.suit(), {41, 84, 63, 63}, ink);
  });
}

void DrawCardSetAside(Canvas& canvas, Card card, const Rect& place) {
  DrawOnPaper(canvas, "card set aside " + std::to_string(card.id()), place, [card](Canvas& paper) {
    const Color ink = ColorOf(card.suit());
    // The veil goes on before the rank and suits, so that it dulls the paper and not the ink.
    paper.FillRect(kFace, kFeltEdge.WithAlpha(0.25), kCorner);
    // This suit ends at 10 + 31 = 41, within the top third of the card, which ends at 52.
    DrawSuit(paper, card.suit(), {62, 10, 31, 31}, ink);
    DrawSuit(paper, card.suit(), {41, 84, 63, 63}, ink.WithAlpha(0.3));
    const CanvasScope scope(paper, Transform::At({12, 1}, 0.68));
    DrawRank(paper, card.rank(), ink);
  });
}

void DrawCardBack(Canvas& canvas, const Rect& place) {
  DrawOnPaper(canvas, "card back", place, [](Canvas& paper) {
    paper.FillRect(kFace.Inset(6), kBackRed, kCorner - 4);
    paper.StrokeRect(kFace.Inset(12), kAccent.WithAlpha(0.45), 1.5, 4);
    DrawSuit(paper, Suit::kSpades, Rect::Around(kFace.center(), 46), kAccent);
  });
}

void DrawEmptyPlace(Canvas& canvas, const Rect& place) {
  const CanvasScope scope(canvas, Transform::At({place.x, place.y}, place.w / kCardWidth));
  canvas.DrawKept("empty place", kFace, [](Canvas& kept) {
    kept.FillRect(kFace, kBlack.WithAlpha(0.22), kCorner);
    kept.StrokeRect(kFace, kText.WithAlpha(0.26), 2.5, kCorner);
  });
}

void DrawSuitCard(Canvas& canvas, Suit suit, const Rect& place) {
  DrawOnPaper(canvas, "suit card " + std::to_string(IndexOf(suit)), place,
              [suit](Canvas& paper) { DrawSuit(paper, suit, Rect::Around(kFace.center(), 78), ColorOf(suit)); });
}

void DrawCardRim(Canvas& canvas, const Rect& place, Color color) {
  constexpr double kWidth = 7;
  // The middle of the line lies 9.5 - 3.5 = 6 outside the card, so the rim covers 2.5 to 9.5. The
  // corner grows by the same 6 to stay parallel to the card's own.
  constexpr double kGap = kCardRimReach - kWidth / 2;
  const double scale = place.w / kCardWidth;
  canvas.StrokeRect(place.Inset(-kGap * scale), color, kWidth * scale, (kCorner + kGap) * scale);
}

void DrawCardRow(Canvas& canvas, std::span<const Card> cards, Point center, double scale) {
  const double pitch = (kCardWidth + 8) * scale;
  // Three cards at full size have a pitch of 120 and stand at -120, 0 and 120 from the center. The
  // count becomes a double before 1 is taken off, since an unsigned 0 would wrap around.
  Point at{center.x - pitch * (static_cast<double>(cards.size()) - 1) / 2, center.y};
  for (const Card card : cards) {
    DrawCard(canvas, card, CardPlace(at, scale));
    at.x += pitch;
  }
}

void DrawCardFan(Canvas& canvas, std::span<const Card> cards, Point center, double scale) {
  double from_middle = -(static_cast<double>(cards.size()) - 1) / 2;
  for (const Card card : cards) {
    // Five cards run from -2 to 2: they step 68 sideways, sink by 16, 4, 0, 4 and 16, and turn
    // from -18 to 18 degrees. The step is the index width, so the next card leaves rank and suit
    // in view.
    const Point offset{from_middle * kCardIndexWidth * scale, from_middle * from_middle * 4 * scale};
    const CanvasScope scope(canvas, Transform::At(center + offset, scale, from_middle * 9));
    // The place lies around the origin, so the card turns about its own middle.
    DrawCard(canvas, card, CardPlace({}));
    from_middle += 1;
  }
}

}  // namespace talvocar::art
