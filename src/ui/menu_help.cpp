/*
 * Fills five pages of a help book, each with a title, a text and a function that draws its
 * picture. AddMenuHelp stores the functions, and a picture is drawn only when one of them is
 * called with a canvas. The pictures use fixed coordinates, centred on x = 343, and keep no state
 * between calls.
 */
#include "ui/menu_help.h"

#include "art/avatar.h"
#include "art/cards.h"
#include "art/controls.h"
#include "art/type.h"
#include "games/cards/card_literal.h"

namespace talvocar {
namespace {

void DrawWelcome(Canvas& canvas) {
  art::DrawCardFan(canvas, CardsNamed("Tc Jd Qh Ks Ah"), {343, 200}, 1.45);
  // Imitates the menu's tab bar with PLAY lit: the accent pill fills the right half of the well, 6
  // in from its edge. WORK is recoloured because it lies on the dark well.
  art::DrawPill(canvas, {83, 410, 520, 88}, art::kShade);
  art::DrawPill(canvas, {343, 416, 254, 76}, art::kAccent);
  DrawText(canvas, "WORK", {89, 416, 254, 76}, art::kButtonText.Sized(32).Colored(art::kText));
  DrawText(canvas, "PLAY", {343, 416, 254, 76}, art::kButtonText.Sized(32));
}

void DrawGames(Canvas& canvas) {
  // Four rows cover six modules, as Dealer stands for two games and Patience for two.
  constexpr HelpRow kRows[] = {
      {"touch_app", "Dealer", "Tap the winning seat, Hold'em or Omaha"},
      {"search", "Find the nuts", "Pick the best five of up to twenty cards"},
      {"grid_on", "Patience", "Build ten poker hands on one grid"},
      {"face", "Guess who", "A board of faces, to play with a friend"},
  };
  DrawHelpRows(canvas, kRows);
}

void DrawTools(Canvas& canvas) {
  constexpr HelpRow kRows[] = {
      {"style", "Push or fold", "One hand, for every stack and seat"},
      {"apps", "Push ranges", "Every hand, for one stack and seat"},
      {"school", "Push/fold trainer", "Timed decisions, from Fish to Pro"},
      {"percent", "Odds", "Exact chances from the flop on"},
  };
  DrawHelpRows(canvas, kRows);
}

void DrawLevels(Canvas& canvas) {
  for (int star = 0; star < 4; ++star) {
    // Centres at 148, 278, 408 and 538 put the row of four around 343. Two stars are lit, which
    // has to agree with the caption about the third.
    art::DrawStar(canvas, Rect::Around({148.0 + 130 * star, 200}, 110), star < 2 ? art::kAccent : art::kShade);
  }
  art::DrawBar(canvas, {93, 330, 500, 32}, 0.62);
  DrawText(canvas, "On the way to the third star", {93, 386, 500, 40}, art::kLabel);
}

void DrawProfile(Canvas& canvas) {
  art::DrawAvatar(canvas, 14, Rect::Around({112, 240}, 140));
  art::DrawAvatar(canvas, 35, Rect::Around({574, 240}, 140));
  // Drawn before the avatar, whose radius is 125, so that 7 of the disc's 132 remain as a rim.
  canvas.FillCircle({343, 230}, 132, art::kAccent);
  art::DrawAvatar(canvas, 22, Rect::Around({343, 230}, 250));
  art::DrawPill(canvas, {183, 400, 320, 76}, art::kShade);
  DrawText(canvas, "RIVER RAT", {183, 400, 320, 76}, art::kHeading);
}

}  // namespace

void AddMenuHelp(HelpBook& book) {
  // The number is the page's key in the book, and an entry already there is replaced. The keys
  // don't follow the order of the code: 13 comes before 12, and 15 before 14.
  book[11] = {"Welcome to Talvocar",
              "Talvocar trains your eye and your decisions at the poker table.\r\r"
              "PLAY holds short games against the clock. WORK holds the tools to study with. "
              "Each has a ? button that explains it.",
              DrawWelcome};
  book[13] = {"The PLAY tab",
              "Dealer, find the nuts and patience keep your best score and have leaderboards.\r\r"
              "Play freely as often as you like. Once a day, duel yesterday's champion on his own cards, and play the "
              "game of the day, dealt alike to everybody.",
              DrawGames};
  // In the texts a double \r parts two paragraphs.
  book[12] = {
      "The WORK tab",
      "With a short stack in a tournament, you go all-in or you fold. Look up what to push, then drill it until "
      "it comes without thinking.\r\r"
      "The odds calculator counts every turn and river, in Hold'em or short deck.",
      DrawTools};
  book[15] = {"Stars and experience",
              "Every game that scores earns experience. Beating the champion, or becoming the champion, earns much "
              "more.\r\r"
              "A full bar brings a star. There are four, and each takes longer than the one before.",
              DrawLevels};
  book[14] = {"Your profile",
              "Your account is made for you, with no e-mail and no password.\r\r"
              "Tap your avatar on the menu to choose the face and the nickname that the leaderboards show.",
              DrawProfile};
}

}  // namespace talvocar
