#include "odds/odds_help.h"

#include "art/cards.h"
#include "art/controls.h"
#include "art/type.h"
#include "games/cards/card_literal.h"

namespace talvocar::odds {
namespace {

constexpr TextStyle kCaptionOnFelt = art::kCaption.Colored(art::kText.WithAlpha(0.8));

void DrawTable(Canvas& canvas) {
  DrawText(canvas, "FLOP", {0, 28, kHelpPicture.w, 32}, kCaptionOnFelt);
  art::DrawCardRow(canvas, CardsNamed("2d 7c 9h"), {343, 146}, 0.95);
  const auto draw_hand = [&canvas](const char* cards, const char* chance, double x, Color color) {
    art::DrawCardRow(canvas, CardsNamed(cards), {x, 346}, 0.95);
    art::DrawPill(canvas, Rect::Around({x, 478}, 250, 64), art::kShade);
    DrawText(canvas, chance, Rect::Around({x, 478}, 220, 50), art::kHeading.Sized(32).Colored(color));
  };
  draw_hand("As Ah", "Win 91.62 %", 183, art::kGood);
  draw_hand("Ks Kh", "Win 8.38 %", 503, art::kBad);
}

void DrawStatistics(Canvas& canvas) {
  // Of the 1,081 rivers of this table.
  constexpr struct {
    const char* label;
    double share;
    const char* text;
  } kRows[] = {{"STR.FLUSH", 0.0426, "4.26 %"},
               {"FLUSH", 0.3071, "30.71 %"},
               {"Straight", 0.0999, "9.99 %"},
               {"1 Pair", 0.2914, "29.14 %"}};
  DrawText(canvas, "HAND", {58, 28, 210, 32}, kCaptionOnFelt);
  art::DrawCardRow(canvas, CardsNamed("Ah Kh"), {163, 138}, 0.85);
  DrawText(canvas, "FLOP", {322, 28, 306, 32}, kCaptionOnFelt);
  art::DrawCardRow(canvas, CardsNamed("Qh Jh 2c"), {475, 138}, 0.85);
  double middle = 278;
  for (const auto& row : kRows) {
    DrawText(canvas, row.label, {62, middle - 20, 170, 40}, art::kLabel.Sized(28).Left());
    art::DrawBar(canvas, {240, middle - 8, 250, 16}, row.share);
    DrawText(canvas, row.text, {500, middle - 20, 124, 40}, art::kLabel.Sized(28).Right());
    middle += 72;
  }
}

void DrawShortDeck(Canvas& canvas) {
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

void AddOddsHelp(HelpBook& book) {
  book[80] = {"Lay out a table",
              "Tap a place, then a suit and a rank. Every turn and river is counted: Win is the "
              "share won alone, Tie the share split.\r\r"
              "Dead cards are out of the deck. A card that you pick again moves. SAVE keeps four tables for each game.",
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
