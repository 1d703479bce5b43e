/*
 * Draws and registers three help pages, each a title, a text and a drawing function that the book
 * holds until the page is shown. The two card pages go through one row-drawing helper, which rims
 * a card when it is also in the list of playing cards. The examples are literals and no hand is
 * evaluated here, so the cards, the rims and the wording have to be kept in agreement by hand.
 */
#include "games/dealer/dealer_help.h"

#include <algorithm>
#include <array>

#include "art/cards.h"
#include "art/controls.h"
#include "art/type.h"
#include "games/cards/card_literal.h"

namespace talvocar::dealer {
namespace {

/// A row of `cards`, of which those that `play` have a rim.
void DrawHand(Canvas& canvas, std::string_view cards, std::string_view play, Point center) {
  // The pitch is a fixed distance between card centres and does not follow the scale, so a change
  // to one usually calls for a change to the other.
  constexpr double kScale = 0.95;
  constexpr double kPitch = 122;
  const std::vector<Card> row = CardsNamed(cards);
  const std::vector<Card> playing = CardsNamed(play);
  // Centres the row on `center`: five cards start 122 * 4 / 2 = 244 to its left, two cards 61.
  Point at{center.x - kPitch * (static_cast<double>(row.size()) - 1) / 2, center.y};
  for (const Card card : row) {
    art::DrawCard(canvas, card, art::CardPlace(at, kScale));
    if (std::ranges::count(playing, card) > 0) art::DrawCardRim(canvas, art::CardPlace(at, kScale), art::kAccent);
    at.x += kPitch;
  }
}

void DrawWhoWins(Canvas& canvas) {
  // One winning five serves all three rows, so rims appear on three board cards and on both cards
  // of the right-hand seat. The king of spades is not in it, so the seat with three kings gets
  // none.
  constexpr std::string_view kWinning = "Kh 9h 4h Ah 7h";
  DrawHand(canvas, "Kh 9h 4h Ks 2c", kWinning, {343, 120});
  DrawHand(canvas, "Kd Qc", kWinning, {175, 350});
  DrawHand(canvas, "Ah 7h", kWinning, {511, 350});
  DrawText(canvas, "3 of a kind", {45, 450, 260, 64}, art::kLabel.Sized(30));
  art::DrawPill(canvas, {391, 450, 240, 64}, art::kGood);
  art::DrawIcon(canvas, "touch_app", Rect::Around({438, 482}, 44), art::kGround);
  DrawText(canvas, "Flush", {466, 450, 140, 64}, art::kButtonText.Sized(30));
}

// The board has four spades and the hand the ace of spades, yet only three board cards may play.
// That makes four spades at most, so the queens win.
void DrawTwoMustPlay(Canvas& canvas) {
  constexpr std::string_view kBest = "Qc Qd Qs Js 8s";
  DrawText(canvas, "THREE FROM THE BOARD", {43, 24, 600, 36}, art::kCaption.Colored(art::kText));
  DrawHand(canvas, "Qs Js 8s 3s 5d", kBest, {343, 148});
  DrawText(canvas, "TWO FROM THE HAND", {43, 252, 600, 36}, art::kCaption.Colored(art::kText));
  DrawHand(canvas, "Qc Qd As 7h", kBest, {343, 376});
  DrawText(canvas, "Three queens. One spade makes no flush.", {43, 478, 600, 48}, art::kLabel.Colored(art::kAccent));
}

void DrawTimeAndPoints(Canvas& canvas) {
  struct Example {
    const char* when;
    int percent;
  };
  constexpr std::array<Example, 3> kExamples = {
      {{"At a glance", 90}, {"After some thought", 50}, {"Just in time", 10}}};
  double y = 64;
  for (const Example& example : kExamples) {
    DrawText(canvas, example.when, {53, y, 320, 52}, art::kLabel.Sized(30).Left());
    DrawText(canvas, std::to_string(example.percent) + " POINTS", {373, y, 260, 52},
             art::kTitle.Sized(34).Colored(art::kAccent).Right());
    // The same percentage gives the words and the filled part of the bar, so 90 points go with a
    // bar filled to 0.9.
    art::DrawBar(canvas, {53, y + 64, 580, 32}, example.percent / 100.0);
    y += 160;
  }
}

}  // namespace

void AddHelp(HelpBook& book) {
  // The hand counts 6 and 18 repeat the thresholds in `SeatsAfter`, and must change along with
  // them.
  book[35] = {"Who wins the pot?",
              "You are the dealer. Read the board and the hands, then tap the seat with the best five cards. In a "
              "split pot, any of the winners is right.\r\r"
              "One wrong tap ends the game. A third seat joins after 6 hands, and a fourth after 18.",
              DrawWhoWins};
  book[36] = {"Hold'em and Omaha",
              "In Hold'em a seat has two cards, and plays any five out of those and the board.\r\r"
              "In Omaha it has four, and must play exactly two of them with exactly three from the board.",
              DrawTwoMustPlay};
  book[30] = {"Time and points",
              "A right answer scores the percentage of the bar that is left. Later hands, a fuller table and a "
              "shorter time multiply it, up to 20 times.\r\r"
              "The bar drops fastest at first, so the first seconds count most. When it is empty, the game is over.",
              DrawTimeAndPoints};
}

}  // namespace talvocar::dealer
