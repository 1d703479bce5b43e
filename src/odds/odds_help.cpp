/*
 * Fills three pages of the help book, each with a title, a text and a function that draws its
 * picture. The first two pictures lay out a fixed example, run CalcHandValue on it at every draw
 * and print its river figures, so they follow a change to the counting. The third only draws fixed
 * cards and checks nothing.
 */
#include "odds/odds_help.h"

#include "art/cards.h"
#include "art/controls.h"
#include "art/type.h"
#include "odds/hand_result.h"
#include "odds/statistics_panel.h"
#include "odds/table_literal.h"

namespace talvocar::odds {
namespace {

constexpr TextStyle kCaptionOnFelt = art::kCaption.Colored(art::kText.WithAlpha(0.8));

void DrawTable(Canvas& canvas) {
  constexpr std::array<std::string_view, kHandCount> kHands = {"As Ah", "Ks Kh"};
  constexpr std::string_view kFlop = "2d 7c 9h";
  // Seven cards are on the table, so 45 are free and the river counts 45 * 44 / 2 = 990 deals.
  const StreetCounts river = CalcHandValue(TableNamed(kHands, kFlop), DeckKind::kFull).river;
  DrawText(canvas, "FLOP", {0, 28, kHelpPicture.w, 32}, kCaptionOnFelt);
  art::DrawCardRow(canvas, CardsNamed(kFlop), {343, 146}, 0.95);
  for (const int hand : {0, 1}) {
    const double x = 183 + 320 * hand;
    const bool favourite = hand == river.Favourite();
    art::DrawCardRow(canvas, CardsNamed(kHands[hand]), {x, 346}, 0.95);
    art::DrawPill(canvas, Rect::Around({x, 478}, 284, 64), art::kShade);
    if (favourite) art::DrawStar(canvas, Rect::Around({x - 108, 477}, 28));
    // Beside the star, which is centred on x - 108, the text moves right by 18: its box then
    // starts at x - 87 instead of x - 105.
    DrawText(canvas, "Win " + ShareText(river, river.hands[hand].wins),
             Rect::Around({favourite ? x + 18 : x, 478}, 210, 50),
             art::kHeading.Sized(32).Colored(favourite ? art::kGood : art::kBad));
  }
}

void DrawStatistics(Canvas& canvas) {
  constexpr std::string_view kHand = "Ah Kh";
  constexpr std::string_view kFlop = "Qh Jh 2c";
  // With 47 free cards there are 47 * 46 / 2 = 1081 deals. The ten of hearts comes in 46 of them
  // and makes the straight flush, a share of about 4.26 %.
  const StreetCounts river = CalcHandValue(TableNamed({kHand}, kFlop), DeckKind::kFull).river;
  DrawText(canvas, "HAND", {58, 28, 210, 32}, kCaptionOnFelt);
  art::DrawCardRow(canvas, CardsNamed(kHand), {163, 138}, 0.85);
  DrawText(canvas, "FLOP", {322, 28, 306, 32}, kCaptionOnFelt);
  art::DrawCardRow(canvas, CardsNamed(kFlop), {475, 138}, 0.85);
  double middle = 250;
  for (int row = 0; row < kCategoryCount; ++row) {
    const int count = river.hands[0].categories[row];
    if (count == 0) continue;
    // The row is a category's place in the order of one deck, so the names need the same DeckKind
    // as the count above; short deck ranks a flush over a full house.
    DrawText(canvas, GetHandLibStat(row, DeckKind::kFull), {62, middle - 20, 170, 40}, art::kLabel.Left());
    art::DrawBar(canvas, {240, middle - 8, 250, 16}, river.Percent(count) / 100);
    DrawText(canvas, ShareText(river, count), {500, middle - 20, 124, 40}, art::kLabel.Right());
    // Moves down only after a drawn row, so categories with no deals leave no gap: the first two
    // rows drawn stand at 250 and 294.
    middle += 44;
  }
}

void DrawShortDeck(Canvas& canvas) {
  // Draws the first hand at the left as the winner, without rating either, so the order of the
  // arguments must match the rule.
  const auto draw_pair = [&canvas](const char* better, const char* worse, const char* rule, double top) {
    DrawText(canvas, rule, {0, top, kHelpPicture.w, 32}, kCaptionOnFelt);
    art::DrawCardRow(canvas, CardsNamed(better), {171, top + 84}, 0.5);
    art::DrawIcon(canvas, "chevron_right", Rect::Around({343, top + 84}, 48), art::kAccent);
    art::DrawCardRow(canvas, CardsNamed(worse), {515, top + 84}, 0.5);
  };
  draw_pair("Kh Jh 9h 8h 6h", "As Ad Ac Qs Qd", "A FLUSH BEATS A FULL HOUSE", 38);
  draw_pair("7s 7d 7c Ah Js", "Qc Jd Ts 9c 8d", "THREE OF A KIND BEATS A STRAIGHT", 212);
  DrawText(canvas, "THE LOWEST STRAIGHT", {0, 386, kHelpPicture.w, 32}, kCaptionOnFelt);
  art::DrawCardRow(canvas, CardsNamed("As 6d 7h 8c 9s"), {343, 470}, 0.5);
}

}  // namespace

void AddHelp(HelpBook& book) {
  book[80] = {"Lay out a table",
              "Tap a place, then a suit and a rank. Every turn and river is counted: Win is the share won alone, Tie "
              "the share split. A star marks the favourite.\r\r"
              "Dead cards are out of the deck. SAVE keeps four tables for each game.",
              DrawTable};
  book[81] = {"How the hands end",
              "The panel under the hands shows how often each one ends as a flush, a straight, a pair and so on, "
              "whether it wins or not.\r\r"
              "Tap the panel to enlarge it. There you can switch between the chances by the turn and by the river.",
              DrawStatistics};
  book[82] = {"Short deck",
              "Short deck has 36 cards, six to ace, and the ace also plays below the six.\r\r"
              "From the best down: straight flush, four of a kind, flush, full house, three of a kind, straight, two "
              "pair, one pair, high card.",
              DrawShortDeck};
}

}  // namespace talvocar::odds
