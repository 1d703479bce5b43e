/*
 * Draws the pictures of the help pages and stores the pages, text and picture together, in the
 * help book. The equities and ranges in the pictures are read from their tables at drawing time,
 * so they follow the data. kExample runs through several pictures, while the cards drawn for it
 * are literals. DrawHelpChart takes an extra argument, so lambdas wrap it for the book.
 */
#include "pushfold/chart_help.h"

#include <cmath>
#include <numbers>

#include "art/cards.h"
#include "art/chips.h"
#include "art/controls.h"
#include "art/type.h"
#include "games/cards/card_literal.h"
#include "pushfold/equity_table.h"
#include "pushfold/range_cell.h"
#include "pushfold/result_grid.h"

namespace talvocar::pushfold {
namespace {

constexpr TextStyle kOnFelt = art::kNote.Colored(art::kText.WithAlpha(0.85));
/// The hand that the pictures follow.
constexpr HandClass kExample(Rank::kKing, Rank::kNine, false);
constexpr Situation kExampleSpot{AnteGroup::kNoAnte, 10, Seat::kButton};

void DrawKindsOfHand(Canvas& canvas) {
  constexpr std::array<const char*, 3> kKinds[] = {
      {"7h 7s", "77", "A pair"}, {"Ah Jh", "AJs", "Suited"}, {"Kh 9s", "K9o", "Offsuit"}};
  double middle = 123;
  for (const auto& [cards, name, kind] : kKinds) {
    art::DrawCardFan(canvas, CardsNamed(cards), {middle, 220}, 1);
    DrawText(canvas, name, Rect::Around({middle, 366}, 200, 56), art::kDisplay.Sized(48).Colored(art::kAccent));
    DrawText(canvas, kind, Rect::Around({middle, 418}, 200, 34), kOnFelt.Sized(28));
    middle += 220;
  }
}

void DrawEquity(Canvas& canvas) {
  // The table is a temporary, so its entry is copied before the table goes.
  const Equity equity = CreateTablePeflop()[kExample];
  // These cards are written out by hand and must stay in the class of kExample, king-nine offsuit,
  // or the figures below would belong to another hand.
  art::DrawCardRow(canvas, CardsNamed("Kh 9s"), {170, 130}, 1);
  DrawText(canvas, "vs", Rect::Around({343, 130}, 80, 44), art::kHeading);
  for (const double middle : {456, 576}) art::DrawCardBack(canvas, art::CardPlace({middle, 130}));
  const std::pair<const char*, Hundredths> outcomes[] = {
      {"Win", equity.win}, {"Tie", equity.tie}, {"Lose", equity.loss()}};
  double top = 278;
  for (const auto& [name, share] : outcomes) {
    DrawText(canvas, name, {52, top, 100, 40}, art::kLabel.Sized(30).Left());
    // The cast keeps the division from truncating: a share of 1700 out of 10000 gives 0.17, where
    // integer division would give 0.
    art::DrawBar(canvas, {150, top + 8, 340, 24}, static_cast<double>(share) / kAllDeals);
    DrawText(canvas, EquityText(share), {500, top, 134, 40}, art::kHeading.Sized(32).Right());
    top += 86;
  }
}

void DrawGrid(Canvas& canvas) {
  // Kept for the whole function, as the loops bind references to its ranges.
  const RangeTable ranges = RangeTable::InitTables();
  DrawText(canvas, NameOf(kExample), {24, 30, 104, 40}, art::kHeading.Sized(32).Colored(art::kAccent));
  for (int seat = 0; seat < 5; ++seat) {
    // Seat 0 takes the rightmost column, at 556, and seat 4 the leftmost, at 132, so the order of
    // play reads from left to right. The stack labels end at 128, just before it.
    const double left = 556 - 106 * seat;
    DrawText(canvas, SeatName(SeatAt(seat), false), {left, 30, 100, 40}, art::kLabel);
    for (int stack = 3; stack <= 9; ++stack) {
      const Range& range = ranges.RangeOf({AnteGroup::kNoAnte, stack, SeatAt(seat)});
      const Rect cell{left, 84.0 + 64 * (stack - 3), 100, 56};
      // The label belongs to the row, so one pass of the outer loop draws it; without the test,
      // each of the five seats would draw it again.
      if (seat == 0) DrawText(canvas, std::to_string(stack) + " BB", {24, cell.y, 104, cell.h}, art::kLabel);
      DrawVerdict(canvas, cell, range[kExample], stack == 6);
      DrawText(canvas, ShareText(ClassCount(range)), {left, cell.y + 28, cell.w, 22},
               art::kNote.Sized(20).Colored(VerdictInk(range[kExample])));
    }
  }
}

void DrawSeats(Canvas& canvas) {
  constexpr Rect kTable = Rect::Around(kHelpPicture.center(), 540, 400);
  canvas.FillEllipse(kTable, art::kFeltCenter);
  canvas.StrokeEllipse(kTable, art::kShade, 14);
  DrawText(canvas, "Play goes clockwise,\rfrom HJ-4 to the blinds", kTable.Inset(120), kOnFelt.Sized(26));
  // Seat -1 is the big blind. The button sits at the bottom.
  for (int seat = -1; seat < kRingSeatCount; ++seat) {
    // The extra place in the divisor is for the big blind, which kRingSeatCount leaves out. The
    // button has angle 0, where the sine is 0 and the cosine 1, and so lies at the bottom, as y
    // grows downwards. Higher indices, which act earlier, go up the right side, so play runs
    // clockwise.
    const double angle = 2 * std::numbers::pi * (seat - IndexOf(Seat::kButton)) / (kRingSeatCount + 1);
    const Point center = kTable.center() + Point{kTable.w / 2 * std::sin(angle), kTable.h / 2 * std::cos(angle)};
    const bool button = seat == IndexOf(Seat::kButton);
    canvas.FillCircle(center, 48, button ? art::kText : seat <= 0 ? art::kAccent : art::kGround);
    // The big blind's name is a literal, so index -1 is not passed to SeatAt.
    DrawText(canvas, seat < 0 ? "BB" : SeatName(SeatAt(seat), false), Rect::Around(center, 84),
             art::kHeading.Sized(28).Colored(button || seat <= 0 ? art::kGround : art::kText));
  }
}

void DrawSwitches(Canvas& canvas) {
  constexpr HelpRow kRows[] = {
      {"groups", "Players", "3, 4, 6 or 9 at the table"},
      {"toll", "Ante", "None, or 10, 12.5 or 20% of the big blind"},
      {"people", "Heads-up", "The small blind pushes, the big blind calls"},
  };
  DrawHelpRows(canvas, kRows);
}

}  // namespace

void DrawHelpChoice(Canvas& canvas) {
  art::DrawCardFan(canvas, CardsNamed("Kh 9s"), {343, 170}, 1.5);
  art::DrawChip(canvas, Rect::Around({276, 350}, 56), art::kLitChip);
  DrawText(canvas, "8 BB", {320, 326, 140, 48}, art::kHeading.Sized(42).Left());
  art::DrawPill(canvas, {53, 420, 280, 92}, art::kBad);
  DrawText(canvas, "FOLD", {53, 420, 280, 92}, art::kButtonText.Colored(art::kWhite));
  art::DrawPill(canvas, {353, 420, 280, 92}, art::kGood);
  DrawText(canvas, "PUSH", {353, 420, 280, 92}, art::kButtonText);
}

void DrawHelpChart(Canvas& canvas, std::optional<HandClass> marked) {
  // Held by value, because the table it comes from ends with this statement.
  const Range range = RangeTable::InitTables().RangeOf(kExampleSpot);
  for (const HandClass hand : kHandClasses) {
    // Steps of 50 and 40 with cells of 48 by 38 leave gaps of 2. The aces lie at (19, 21) and the
    // deuces, in row and column 12, at (619, 501).
    const Rect cell{19.0 + 50 * hand.column(), 21.0 + 40 * hand.row(), 48, 38};
    // The marked hand counts as light even outside the range, so its name gets the same ink as on
    // the bright cells. An empty `marked` equals no hand.
    const bool light = range[hand] || hand == marked;
    DrawRangePlate(canvas, cell, hand == marked ? art::kAccent : light ? art::kGood : art::kPanel, hand.pair());
    DrawText(canvas, NameOf(hand), cell, art::kLabel.Sized(20).Colored(light ? art::kGround : art::kMuted));
  }
}

// A page is stored under its number by assignment, so using a number twice would replace the
// earlier page. The numbers run from 54 to 60, then 66 for the range chart.
void AddChartHelp(HelpBook& book) {
  book[54] = {"Push or fold",
              "With 12 big blinds (BB) or fewer, a small raise risks too much of your stack. When everybody before you "
              "has folded, you either push all-in or fold.\r\r"
              "This screen tells which, for one hand at every stack and seat.",
              DrawHelpChoice};
  book[55] = {"Choose a hand",
              "Tap the two cards at the top, then pick two ranks. The same rank twice makes a pair; otherwise, say "
              "whether the cards are suited.\r\r"
              "Which suits they are makes no difference before the flop, so there are only 169 hands.",
              DrawKindsOfHand};
  book[56] = {"Its strength",
              "WIN and TIE tell how the hand fares all-in against any two cards. A player who calls you usually holds "
              "better than that.\r\r"
              "Tap Statistics to see how often each of you ends with a pair, a straight, a flush and so on.",
              DrawEquity};
  book[57] = {"Read the grid",
              "Each row is a stack and each column a seat. The percentage in a cell is the share of the 169 hands that "
              "are pushed there.\r\r"
              "Tap the label of a row or a column to highlight it, and tap it again to clear it.",
              DrawGrid};
  book[58] = {"The seats",
              "SB and BB are the blinds, BTN the button, CO the cutoff and HJ the hijack. HJ-1 to HJ-4 sit one to four "
              "seats before the hijack.\r\r"
              "The fewer players are left to act behind you, the more hands you can usually push.",
              DrawSeats};
  book[59] = {"Set the table",
              "A smaller table has fewer early seats. An ante puts more in the pot, so more hands are worth a push.\r\r"
              "The ranges aim to win chips. Close to the prize money, or against opponents who call too often, adjust "
              "them.",
              DrawSwitches};
  book[60] = {"See the whole range",
              "Tap any cell of the grid to open the chart of that stack and seat. Your hand blinks on it, so you see "
              "how close the decision is.\r\r"
              "Close the chart to come back to the grid.",
              [](Canvas& canvas) { DrawHelpChart(canvas, kExample); }};
  book[66] = {
      "The range chart",
      "Push the bright hands (as the heads-up big blind, call) and fold the dark ones.\r\r"
      "55+ is every pair from fives up, K6s+ a suited king with a six or better, KTo+ an offsuit king with a ten or "
      "better, and A5s-A3s the suited aces with a five to a three. Qx+ is any hand with a queen, king or ace.",
      [](Canvas& canvas) { DrawHelpChart(canvas, std::nullopt); }};
}

}  // namespace talvocar::pushfold
