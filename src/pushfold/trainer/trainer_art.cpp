/*
 * Draws the trainer's shared artwork from plain shapes, with nothing kept between calls but
 * constant paths and what DrawKept holds. Sizes are derived from the given place, either as
 * fractions of it or by drawing in a fixed square under a scaling transform. DrawLevelEmblem picks
 * one of three pictures and uses DrawChipPiles for the middle level. Within a drawing the order of
 * calls matters, as later shapes cover earlier ones.
 */
#include "pushfold/trainer/trainer_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "art/cards.h"
#include "art/chips.h"

namespace talvocar::pushfold {
namespace {

constexpr Color kRail = Color::Rgb(0x3A2118);
// The disc behind the fish and the shark's fin; the chips lie on the felt colour instead.
constexpr Color kWater = Color::Rgb(0x17486B);

// The level emblems are drawn in a square of 100.

void DrawFish(Canvas& canvas) {
  // The paths are static, so their text is parsed on the first call only.
  static const Path kBody("M 14 50 C 26 26 54 26 68 46 L 86 32 Q 79 50 86 68 L 68 54 C 54 74 26 74 14 50 Z");
  static const Path kFin("M 36 34 Q 46 18 58 22 Q 54 30 57 38 Z");
  static const Path kGill("M 38 41 Q 44 50 38 59");
  constexpr Color kScales = Color::Rgb(0xFF9A3C);
  constexpr Color kDarkScales = Color::Rgb(0xD96A1A);
  // The fin goes first, so that the body covers its lower edge.
  canvas.FillPath(kFin, kDarkScales);
  canvas.FillPath(kBody, kScales);
  canvas.StrokePath(kGill, kDarkScales, 2.5);
  canvas.FillCircle({28, 46}, 4.5, art::kWhite);
  canvas.FillCircle({27.5, 46}, 2.4, art::kSpades);
}

void DrawSharkFin(Canvas& canvas) {
  static const Path kFin("M 22 66 C 28 42 46 22 72 18 C 64 34 64 50 76 66 Z");
  static const Path kWave("M 14 67 Q 23 59 32 67 Q 41 75 50 67 Q 59 59 68 67 Q 77 75 86 67");
  canvas.FillPath(kFin, Color::Rgb(0xD5DEE4));
  // Stroked after the fin and 8 wide, the wave hides the fin's straight base at y = 66.
  canvas.StrokePath(kWave, Color::Rgb(0x4FB3F0), 8);
}

}  // namespace

void DrawTable(Canvas& canvas, const Rect& place) {
  // The key holds the size, since the rail and the cloth depend on it: tables of two sizes must
  // not share one kept drawing.
  canvas.DrawKept("trainer table " + std::to_string(place.w) + " " + std::to_string(place.h), place, [&](Canvas& kept) {
    // A table of 550 by 660 gets a rail of 27.5, which leaves a cloth of 495 by 605.
    const double rail = std::min(place.w, place.h) * 0.05;
    const Rect cloth = place.Inset(rail);
    kept.FillEllipse(place, Brush::Vertical(place, kRail.Mixed(art::kWhite, 0.08), kRail.Mixed(art::kBlack, 0.2)));
    kept.StrokeEllipse(place, art::kBlack.WithAlpha(0.35), 2);
    kept.FillEllipse(
        cloth, Brush::Radial(place.center(), std::max(place.w, place.h) * 0.72, art::kFeltCenter, art::kFeltEdge));
    kept.StrokeEllipse(cloth, art::kBlack.WithAlpha(0.3), rail * 0.25);
    kept.StrokeEllipse(cloth.Inset(rail * 1.5), art::kWhite.WithAlpha(0.1), 2);
  });
}

void DrawTableMarker(Canvas& canvas, Marker marker, const Rect& place) {
  switch (marker) {
    case Marker::kButton:
      return art::DrawMarker(canvas, place, "D", art::kWhite, art::kSpades);
    case Marker::kSmallBlind:
      return art::DrawMarker(canvas, place, "SB", art::kDiamonds, art::kWhite);
    case Marker::kBigBlind:
      return art::DrawMarker(canvas, place, "BB", art::kAccent, art::kSpades);
  }
}

void DrawHiddenHand(Canvas& canvas, const Rect& place) {
  // The hand is always drawn 200 wide and scaled to fit, so one key serves all sizes; a place 72
  // wide gives a scale of 0.36. Only the width counts, so `place` should be square.
  const CanvasScope scope(canvas, Transform::At(place.center(), place.w / 200));
  canvas.DrawKept("hidden hand", Rect::Around({}, 200), [](Canvas& kept) {
    for (const double side : {-1, 1}) {
      // The scope ends with each pass, so the second card's turn does not add to the first's.
      const CanvasScope turned(kept, Transform::At({side * 24, 0}, 1, side * 11));
      art::DrawCardBack(kept, art::CardPlace({}));
    }
  });
}

// Must be drawn after the face, which still shows through the 0.65 alpha.
void DrawFoldedShade(Canvas& canvas, const Rect& place) { canvas.FillEllipse(place, art::kGround.WithAlpha(0.65)); }

void DrawLevelEmblem(Canvas& canvas, Level level, const Rect& place) {
  const CanvasScope scope(canvas, Transform::At({place.x, place.y}, place.w / 100));
  canvas.FillCircle({50, 50}, 50, level == Level::kReg ? art::kFeltCenter : kWater);
  switch (level) {
    case Level::kFish:
      return DrawFish(canvas);
    case Level::kReg:
      // Here a chip's step is 50 / 5 = 10 and the piles are 33 apart, centred at x 33.5 and 66.5.
      // The pile of five reaches from y 74 up to 24.
      return DrawChipPiles(canvas, {18, 24, 64, 50}, {3, 5}, art::kHearts);
    case Level::kPro:
      return DrawSharkFin(canvas);
  }
}

void DrawSeatPlan(Canvas& canvas, const Rect& place, int seats, std::initializer_list<int> lit) {
  // The cloth is inset by the radius of a lit dot, so dots centred on its rim stay inside `place`.
  const double dot = place.h * 0.13;
  const Rect cloth = place.Inset(dot);
  canvas.FillEllipse(cloth, art::kFeltCenter);
  for (int seat = 0; seat < seats; ++seat) {
    const double angle = 2 * std::numbers::pi * seat / seats;
    // Subtracting puts seat 0 on the left, and as y grows downwards, later seats go up and over,
    // clockwise. With 8 seats, seat 2 is at the top.
    const Point at = cloth.center() - Point{std::cos(angle) * cloth.w / 2, std::sin(angle) * cloth.h / 2};
    const bool on = std::find(lit.begin(), lit.end(), seat) != lit.end();
    canvas.FillCircle(at, on ? dot : dot * 0.6, on ? art::kAccent : art::kIdleChip.marks);
  }
}

void DrawChipPiles(Canvas& canvas, const Rect& place, std::initializer_list<int> piles, Color color) {
  const double step = place.h / 5;
  const double pitch = step * 3.3;
  // The middle of the first pile, chosen so that the row is centred in `place`. The cast comes
  // before the subtraction because size() is unsigned. The width of `place` does not limit the
  // row.
  double middle = place.center().x - pitch * (static_cast<double>(piles.size()) - 1) / 2;
  for (const int chips : piles) {
    for (int chip = 0; chip < chips; ++chip) {
      const Rect edge = Rect::Around({middle, place.bottom() - step * (chip + 0.5)}, step * 3, step * 0.84);
      canvas.FillRect(edge, color, step * 0.25);
      for (const double stripe : {-0.8, 0.6}) {
        // Odd chips have their stripes shifted by 0.2 of a step, from -0.8 and 0.6 to -0.6 and
        // 0.8, so neighbours in a pile mirror each other.
        const double x = middle + step * (stripe + 0.2 * (chip % 2));
        canvas.FillRect(Rect::Around({x, edge.center().y}, step * 0.45, edge.h), art::kText);
      }
    }
    middle += pitch;
  }
}

}  // namespace talvocar::pushfold
