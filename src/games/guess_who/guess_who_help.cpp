/*
 * Fills pages 48 to 50 of the help book, each with a title, a text and the function that draws its
 * picture. The first two pictures take their faces from the first series, so a change to that
 * table changes them too.
 */
#include "art/avatar.h"
#include "art/controls.h"
#include "art/type.h"
#include "games/guess_who/guess_who.h"

namespace talvocar::guess_who {
namespace {

void DrawTwoPhones(Canvas& canvas) {
  const Series& series = TabSeries[0];
  for (const int player : {0, 1}) {
    // The phones are centred at x = 188 and x = 498 and lean opposite ways. What follows in the
    // loop is placed relative to the phone's centre.
    const CanvasScope scope(canvas, Transform::At({188.0 + 310 * player, 280}, 1, player == 0 ? -5 : 5));
    art::DrawPanel(canvas, Rect::Around({}, 250, 450), art::kGround, art::kMuted, 30);
    canvas.FillCircle({0, -138}, 64, art::kAccent);
    // Takes places 2 and 6 of the series, so the two players hold different secrets, faces 7 and
    // 14.
    art::DrawAvatar(canvas, series[2 + 4 * player], Rect::Around({0, -138}, 120));
    for (int i = 0; i < kFacesPerSeries; ++i) {
      const int row = i / 4;
      // Twenty faces make five rows of four. The last row is centred at -34 + 54 * 4 = 182 and
      // ends at 206, inside the panel's lower edge at 225.
      art::DrawAvatar(canvas, series[i], Rect::Around({-81.0 + 54 * (i % 4), -34.0 + 54 * row}, 48));
    }
  }
}

void DrawQuestion(Canvas& canvas) {
  art::DrawPill(canvas, {40, 36, 440, 76}, art::kText);
  DrawText(canvas, "Does yours wear glasses?", {60, 36, 400, 76}, art::kLabel.Sized(30).Colored(art::kGround));
  art::DrawPill(canvas, {506, 96, 140, 76}, art::kAccent);
  DrawText(canvas, "No.", {506, 96, 140, 76}, art::kLabel.Sized(30).Colored(art::kGround));
  for (int i = 0; i < 8; ++i) {
    const int face = TabSeries[0][i];
    const int row = i / 4;
    // Read from the face's own traits, so the dimmed faces fit the question whatever the series
    // holds. The answer is no, hence any kind of glasses rules a face out. The 0.2 matches a
    // dimmed tile on the real board.
    const bool ruled_out = art::TraitsOf(face).features.glasses != art::Glasses::kNone;
    const CanvasScope scope(canvas, Transform::At({109.0 + 156 * (i % 4), 282.0 + 160 * row}), ruled_out ? 0.2 : 1);
    art::DrawAvatar(canvas, face, Rect::Around({}, 140));
  }
}

void DrawClues(Canvas& canvas) {
  constexpr HelpRow kRows[] = {
      {"wc", "Who", "A man or a woman? Light or dark skin?"},
      {"content_cut", "Hair", "Its colour, its cut, a beard or a moustache"},
      {"visibility", "Glasses", "Clear, dark, or none at all"},
      {"checkroom", "Extras", "A cap, a hat, earrings"},
  };
  DrawHelpRows(canvas, kRows);
}

}  // namespace

void AddHelp(HelpBook& book) {
  book[48] = {"A game for two",
              "Play with a friend, each on your own screen, and choose the same series.\r\r"
              "You both see the same twenty faces, and each of you is dealt a secret one. Do not show it.",
              DrawTwoPhones};
  book[49] = {"Ask and rule out",
              "Take turns to ask one question about the other's secret face, to be answered yes or no.\r\r"
              "Tap the faces that the answer rules out. Tap one again to bring it back.",
              DrawQuestion};
  book[50] = {"Name the face",
              "No two faces are alike, and the best question splits those that are left in half.\r\r"
              "The first to name the other's secret face wins. Close the board and choose a series for a new round.",
              DrawClues};
}

}  // namespace talvocar::guess_who
