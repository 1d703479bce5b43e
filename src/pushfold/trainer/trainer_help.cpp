/*
 * Writes the trainer's help pages and draws their pictures. AddTrainerHelp gives each page a
 * title, a text and a drawing function, which is called later with nothing but a canvas. The
 * pictures reuse the artwork of the real screens but show made-up, fixed examples, so they read no
 * player data. Figures such as the 15 seconds and the 100 points stand both in the texts and in
 * the pictures, and must be changed together.
 */
#include "pushfold/trainer/trainer_help.h"

#include "art/avatar.h"
#include "art/cards.h"
#include "art/controls.h"
#include "art/type.h"
#include "games/cards/card_literal.h"
#include "pushfold/chart_help.h"
#include "pushfold/trainer/progress.h"
#include "pushfold/trainer/trainer_art.h"

namespace talvocar::pushfold {
namespace {

// Adds the clock to the picture of the choice that the chart help already draws.
void DrawQuestion(Canvas& canvas) {
  DrawHelpChoice(canvas);
  art::DrawIcon(canvas, "timer", Rect::Around({586, 140}, 72), art::kAccent);
  DrawText(canvas, "15 s", Rect::Around({586, 204}, 120, 44), art::kHeading);
}

/// The hero in the cutoff, after one fold.
void DrawSituation(Canvas& canvas) {
  // The hero sits at the bottom. Clockwise from there come the button, the small blind, the big
  // blind and the player who folded, which makes the hero the cutoff, as the caption says. Moving
  // a marker would make the caption wrong.
  DrawTable(canvas, Rect::Around({343, 290}, 500, 360));
  DrawText(canvas, "You are in the cutoff", Rect::Around({343, 318}, 270, 36), art::kLabel.Sized(24));
  const struct {
    int avatar;
    Point face;
    Marker marker;
    Point marker_at;
  } to_act[] = {{14, {84, 250}, Marker::kButton, {190, 262}},
                {35, {343, 86}, Marker::kSmallBlind, {343, 190}},
                {22, {590, 200}, Marker::kBigBlind, {490, 240}}};
  for (const auto& [avatar, face, marker, marker_at] : to_act) {
    // The cards are drawn before the face, which overlaps them, and stick out at its upper right.
    DrawHiddenHand(canvas, Rect::Around(face + Point{48, -36}, 72));
    art::DrawAvatar(canvas, avatar, Rect::Around(face, 100));
    DrawTableMarker(canvas, marker, Rect::Around(marker_at, 54));
  }
  constexpr Point kFolded{560, 424};
  art::DrawAvatar(canvas, 8, Rect::Around(kFolded, 100));
  // The shade has the same box as the face and comes after it, and the word comes last, so that it
  // stays bright.
  DrawFoldedShade(canvas, Rect::Around(kFolded, 100));
  DrawText(canvas, "FOLD", Rect::Around(kFolded, 90), art::kButtonText.Sized(24).Colored(art::kText));
  art::DrawCardRow(canvas, CardsNamed("Kh 9s"), {343, 456}, 0.95);
}

void DrawLevels(Canvas& canvas) {
  for (const Level level : kLevels) {
    // The rows are centred at y 110, 280 and 450.
    const double middle = 110.0 + 170 * IndexOf(level);
    // One example of each state, in level order: completed, under way and locked. Zero points
    // stands for locked here and brings the padlock instead of a score.
    const int points = std::array{kLevelPoints, 55, 0}[IndexOf(level)];
    DrawLevelEmblem(canvas, level, Rect::Around({110, middle}, 124));
    DrawText(canvas, NameOf(level), {204, middle - 46, 200, 46}, art::kHeading.Left());
    if (points == 0) {
      art::DrawIcon(canvas, "lock", {594, middle - 44, 40, 40});
    } else {
      DrawText(canvas, std::to_string(points) + "/100", {434, middle - 46, 200, 46}, art::kLabel.Sized(30).Right());
    }
    // Dividing by 100.0 keeps the fraction: 55 points fill 0.55 of the bar, where whole-number
    // division would give 0. The 100 is written out here and in the score, so it has to follow
    // kLevelPoints.
    art::DrawBar(canvas, {204, middle + 12, 430, 24}, points / 100.0,
                 points == kLevelPoints ? art::kGood : art::kAccent);
  }
}

void DrawTools(Canvas& canvas) {
  constexpr HelpRow kRows[] = {
      {"tune", "Custom settings", "Positions, stacks, antes or heads-up"},
      {"bar_chart", "Stats", "Your hit rate by position and stack"},
      {"restart_alt", "Reset", "Start the level's session again"},
  };
  DrawHelpRows(canvas, kRows);
}

}  // namespace

// Pages are assigned by number, so whatever stood under 71 to 75 before is replaced.
void AddTrainerHelp(HelpBook& book) {
  book[71] = {
      "The trainer",
      "You have 10 big blinds (BB) or fewer, and everybody before you has folded. Push all-in or fold: you "
      "have 15 seconds.\r\r"
      "Heads-up in the big blind, you call or fold to an all-in instead. The hands keep coming until you leave.",
      DrawQuestion};
  book[72] = {"Read the table",
              "Play goes clockwise. Back from the button (D) sit the cutoff (CO), the hijack (HJ), then HJ-1 to HJ-3. "
              "Heads-up, the small blind has the button.\r\r"
              "Your stack is under your cards. Nobody has less, so it is the one that counts.",
              DrawSituation};
  // The chart also needs an example hand, so a lambda supplies it and leaves the canvas as the
  // only parameter.
  book[73] = {"The verdict",
              "After each answer you see the range of that stack, position and ante. The bright hands are played, and "
              "yours blinks.\r\r"
              "Running out of time lowers your hit rate, but does not end a streak of right answers. Tap anywhere for "
              "the next hand.",
              [](Canvas& canvas) { DrawHelpChart(canvas, HandClass(Rank::kQueen, Rank::kEight, true)); }};
  // By the rule in this text, fourteen right answers in a row are enough for a level: 1 + 2 + ...
  // + 14 = 105, while thirteen give 91.
  book[74] = {"Fish, Reg and Pro",
              "Right answers in a row earn 1, 2, 3 points and so on. A wrong one starts the count again, but takes no "
              "points away.\r\r"
              "Leave the table with 100 points to unlock the next level, whose hands lie closer to the edge of the "
              "range.",
              DrawLevels};
  book[75] = {"Work on your leaks",
              "The statistics show where you go wrong most often. Use the custom settings to be dealt more of those "
              "situations.\r\r"
              "Resetting the session keeps your points and your overall figures.",
              DrawTools};
}

}  // namespace talvocar::pushfold
