/*
 * Adds help pages 43 to 45, each a text with a drawing function. The classic and replace pages
 * share GridPlace, DrawGrid and DrawBesideRow, and write their cards as short text in the order of
 * the places. Names and points of the hands come from GetNutsLib and PointsOf, so the drawings
 * show what the game pays.
 */
#include "games/patience/patience_help.h"

#include <string>
#include <string_view>

#include "art/cards.h"
#include "art/controls.h"
#include "art/type.h"
#include "games/cards/card_literal.h"
#include "games/patience/grid_art.h"
#include "games/patience/lines.h"

namespace talvocar::patience {
namespace {

constexpr Rect GridPlace(int place) {
  // Place 7 is in row 1 and column 2, so its centre is at x = 66 + 160 = 226 and y = 70 + 105 =
  // 175.
  return art::CardPlace({66.0 + 80 * ColumnOf(place), 70.0 + 105 * RowOf(place)}, 0.62);
}

/// `cards` names every place in turn, with ".." for an empty one.
void DrawGrid(Canvas& canvas, std::string_view cards) {
  // Each entry is two characters and a space, and the last one needs its space too: 25 places take
  // 75 characters, and remove_prefix must not go past the end.
  for (int place = 0; place < kPlaceCount; ++place, cards.remove_prefix(3)) {
    if (cards.front() == '.') {
      art::DrawEmptyPlace(canvas, GridPlace(place));
    } else {
      art::DrawCard(canvas, CardNamed(cards), GridPlace(place));
    }
  }
}

/// A heading and a line under it, to the right of a row of the grid.
void DrawBesideRow(Canvas& canvas, int row, std::string_view heading, std::string_view note) {
  // The first place of a row gives its height, so the heading and note stay centred on it.
  const double middle = GridPlace(row * kHandSize).center().y;
  DrawText(canvas, heading, {452, middle - 38, 220, 40}, art::kHeading.Sized(32).Left().Colored(art::kAccent));
  DrawText(canvas, note, {452, middle + 4, 220, 32}, art::kLabel.Left());
}

void DrawClassic(Canvas& canvas) {
  // Places 5 to 9 are row 1, the full house. The band comes before the grid so that the cards lie
  // on top of it.
  DrawLineBand(canvas, GridPlace(5).United(GridPlace(9)).Inset(-5));
  DrawGrid(canvas,
           "Ah As .. .. .. "
           "Kh Ks Kd 7c 7d "
           "9h .. 9d .. .. "
           "4h 5s 6d .. 8c "
           ".. .. Jd Jc .. ");
  DrawBesideRow(canvas, 1, GetNutsLib(Category::kFullHouse),
                std::to_string(PointsOf(Category::kFullHouse)) + " points");
  art::DrawCard(canvas, CardNamed("2h"), art::CardPlace({556, 390}));
  DrawText(canvas, "The card to place", {440, 480, 232, 32}, art::kLabel.Sized(24));
}

void DrawReplace(Canvas& canvas) {
  DrawGrid(canvas,
           "Qh Qs Qd 3c 3d "
           "Th .. Td .. .. "
           ".. .. .. .. .. "
           "5h 6s 7d .. Ks "
           ".. .. Ad .. .. ");
  // Row 0 is complete, so it is the locked one. The locks come after the grid, or its cards would
  // cover them.
  for (const int place : PlacesOf(0)) DrawLock(canvas, LockPlace(GridPlace(place)));
  DrawBesideRow(canvas, 0, "Locked", "A scored line");

  // Place 19 is row 3, column 4, where the king of spades lies. A nine there leaves the row 5 6 7
  // 9 just an eight short of a straight. The number and the caption have to follow any change to
  // the grid above.
  art::DrawCardRim(canvas, GridPlace(19), art::kAccent);
  const Point middle = GridPlace(19).center();
  art::DrawIcon(canvas, "arrow_back", Rect::Around({466, middle.y}, 52), art::kAccent);
  art::DrawCard(canvas, CardNamed("9c"), art::CardPlace({566, middle.y}));
  DrawText(canvas, "Covers the king", {450, 476, 232, 32}, art::kLabel.Sized(24));
}

void DrawPoints(Canvas& canvas) {
  struct Example {
    Category category;
    const char* cards;
  };
  // The order is by points, not by rank, so the straight with 250 stands before the flush with
  // 150. The points are looked up, but a change to them may call for a new order here. Hands of
  // fewer than five cards show just the cards that make them.
  constexpr Example kByPoints[] = {
      {Category::kStraightFlush, "9s 8s 7s 6s 5s"},
      {Category::kFourOfAKind, "Qh Qs Qd Qc"},
      {Category::kFullHouse, "Kh Ks Kd 7c 7d"},
      {Category::kStraight, "8h 7c 6d 5s 4h"},
      {Category::kFlush, "Ad Jd 8d 5d 2d"},
      {Category::kThreeOfAKind, "9h 9s 9c"},
      {Category::kTwoPair, "Jh Jc 4s 4d"},
      {Category::kOnePair, "Ah As"},
      {Category::kHighCard, "Kc"},
  };
  // Nine rows of 60 from y = 10 end at 550.
  Rect row{12, 10, 662, 60};
  bool shaded = true;
  for (const Example& example : kByPoints) {
    if (shaded) canvas.FillRect(row, art::kBlack.WithAlpha(0.2), 16);
    DrawText(canvas, GetNutsLib(example.category), {32, row.y, 240, row.h}, art::kLabel.Sized(30).Left());
    // Cards are 44 apart, so a fifth one is centred at 312 + 176 = 488, before the points column
    // at 534.
    Point at{312, row.center().y};
    for (const Card card : CardsNamed(example.cards)) {
      art::DrawCard(canvas, card, art::CardPlace(at, 0.345));
      at.x += 44;
    }
    DrawText(canvas, std::to_string(PointsOf(example.category)), {534, row.y, 120, row.h},
             art::kHeading.Right().Colored(art::kAccent));
    row.y += row.h;
    shaded = !shaded;
  }
}

}  // namespace

void AddHelp(HelpBook& book) {
  book[43] = {"Patience classic",
              "25 cards come one at a time, and you see the next two. Tap an empty place to put the card there for "
              "good.\r\r"
              "Each row and each column scores as a poker hand once it holds five cards. There is no clock: take your "
              "time.",
              DrawClassic};
  book[44] = {"Patience replace",
              "You get 35 cards, and may put one on top of another, which is then gone. The cards of a scored line are "
              "locked.\r\r"
              "The game ends when the grid is full or the cards run out. A line with a gap scores nothing.",
              DrawReplace};
  // The last sentence is plain text: it holds only while PointsOf pays more for a straight than
  // for a flush.
  book[45] = {"Points of a line",
              "Your score is the sum of the five rows and the five columns. The order of the cards in a line does not "
              "matter, and an ace plays high or low.\r\r"
              "A straight is harder to build here than a flush, so it pays more.",
              DrawPoints};
}

}  // namespace talvocar::patience
