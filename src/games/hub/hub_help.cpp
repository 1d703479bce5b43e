/*
 * Fills the pages on modes, leaderboards and experience, numbers 24 to 28 and 46, each with a
 * title, a text and a drawing function. The names, scores and times in the pictures are fixed
 * samples, not the player's own. They agree from page to page, and so must any change to them:
 * avatar 22 is the player throughout, and 61 is the champion of the duel.
 */
#include "games/hub/hub_help.h"

#include "art/avatar.h"
#include "art/cards.h"
#include "art/controls.h"
#include "art/type.h"
#include "games/cards/card_literal.h"

namespace talvocar {
namespace {

constexpr double kMiddle = kHelpPicture.w / 2;

// The caption runs from 14 to 46 below the plate's top and the figure from 46 to 110, which leaves
// 14 of the plate's 124 below it.
void DrawFigure(Canvas& canvas, Point center, const char* caption, const char* figure, Color color) {
  const Rect plate = Rect::Around(center, 260, 124);
  canvas.FillRect(plate, art::kShade, art::kPanelCorner);
  DrawText(canvas, caption, {plate.x, plate.y + 14, plate.w, 32}, art::kCaption);
  DrawText(canvas, figure, {plate.x, plate.y + 46, plate.w, 64}, art::kDisplay.Sized(48).Colored(color));
}

void DrawFreePlay(Canvas& canvas) {
  art::DrawCardFan(canvas, CardsNamed("9c Jd Js Kh"), {kMiddle, 190}, 1.4);
  // The centres are 292 apart and the plates 260 wide, so a gap of 32 stays between them.
  DrawFigure(canvas, {kMiddle - 146, 440}, "SCORE", "3,284", art::kText);
  DrawFigure(canvas, {kMiddle + 146, 440}, "BEST", "4,910", art::kAccent);
}

void DrawDuel(Canvas& canvas) {
  constexpr Point kPlayer{170, 190};
  constexpr Point kChampion{516, 190};
  art::DrawAvatar(canvas, 22, Rect::Around(kPlayer, 210));
  DrawText(canvas, "VS", Rect::Around({kMiddle, kPlayer.y}, 110), art::kDisplay);
  // Drawn before the avatar so that it lies behind. Its radius of 113 against the avatar's half
  // width of 105 leaves a rim of 8.
  canvas.FillCircle(kChampion, 113, art::kAccent);
  art::DrawAvatar(canvas, 61, Rect::Around(kChampion, 210));
  // An offset of 78 both ways is about 110 from the centre, so the badge sits on the rim, at the
  // lower right.
  canvas.FillCircle(kChampion + Point{78, 78}, 38, art::kAccent);
  art::DrawIcon(canvas, "emoji_events", Rect::Around(kChampion + Point{78, 78}, 52), art::kGround);
  // The player's sample is the higher one, so the picture shows a duel won.
  DrawFigure(canvas, {kPlayer.x, 420}, "YOU", "6,120", art::kText);
  DrawFigure(canvas, {kChampion.x, 420}, "CHAMPION", "5,875", art::kAccent);
}

void DrawGameOfTheDay(Canvas& canvas) {
  // Three columns 212 apart, the second on the middle line.
  double x = kMiddle - 212;
  for (const int avatar : {99, 22, 61}) {
    art::DrawAvatar(canvas, avatar, Rect::Around({x, 104}, 120));
    // The same two cards under each face: the shared deal is the point of the page.
    art::DrawCardFan(canvas, CardsNamed("As Qh"), {x, 258}, 0.85);
    x += 212;
  }
  DrawFigure(canvas, {kMiddle, 450}, "NEXT GAME IN", "07:12:40", art::kText);
}

void DrawLeaderboard(Canvas& canvas) {
  struct Line {
    const char* rank;
    int avatar;
    const char* name;
    const char* score;
    bool own;
  };
  // The last line jumps to rank 37 to show that a player sees his own place even outside the best
  // five. His 4,910 is the best score in the free play picture.
  constexpr Line kLines[] = {{"1", 35, "RIVER RAT", "18,204", false},
                             {"2", 99, "SNAP CALL", "15,977", false},
                             {"3", 61, "LUCKY-7", "12,630", false},
                             {"37", 22, "YOU", "4,910", true}};
  Rect row{40, 44, 606, 106};
  for (const Line& line : kLines) {
    canvas.FillRect(row, art::kShade, art::kPanelCorner);
    // Sets the player's own line apart with an outline, and his score takes the plain text colour
    // instead of the accent.
    if (line.own) canvas.StrokeRect(row, art::kAccent, 3, art::kPanelCorner);
    DrawText(canvas, line.rank, {row.x + 10, row.y, 80, row.h}, art::kHeading);
    art::DrawAvatar(canvas, line.avatar, Rect::Around({row.x + 134, row.center().y}, 80));
    DrawText(canvas, line.name, {row.x + 194, row.y, 230, row.h}, art::kHeading.Sized(32).Left());
    DrawText(canvas, line.score, row.Inset(28, 0), art::kHeading.Colored(line.own ? art::kText : art::kAccent).Right());
    // A pitch of 122 leaves 16 between rows 106 high. The fourth starts at 44 + 3 * 122 = 410 and
    // ends at 516.
    row = row.Moved(0, 122);
  }
}

void DrawExperience(Canvas& canvas) {
  // These amounts are plain text, tied to no constant, so they have to be kept in step with the
  // awards by hand.
  constexpr HelpRow kRows[] = {
      {"play_arrow", "Score in any game", "A step towards the next star"},
      {"sports_mma", "Beat the champion", "Worth 25 games"},
      {"emoji_events", "Become the champion", "Worth 50: open the duel to collect it"},
  };
  DrawHelpRows(canvas, kRows);
}

}  // namespace

void AddHubHelp(HelpBook& book) {
  book[24] = {"Free play",
              "Play as often as you like, on a new deal each time, with or without a connection.\r\r"
              "Your best game today is recorded. If nobody has beaten it when the day ends, you are tomorrow's "
              "champion.",
              DrawFreePlay};
  // Page 46 repeats this title, this picture and the rule of one attempt a day for patience, so a
  // change to any of them belongs in both.
  book[25] = {"Duel the champion",
              "The champion is yesterday's best in free play. Outscore the replay of that game, on the same "
              "cards. Against the clock, the first to answer takes the hand; as the dealer, one wrong tap loses."
              "\r\rYou have one attempt a day at each game, and quitting uses it up.",
              DrawDuel};
  // Patience has no clock, and no hand to answer first: its own page tells its duel.
  book[46] = {"Duel the champion",
              "The champion is yesterday's best in free play. You get his cards in his order, and after each line "
              "you score, his total shows where he stood after as many. There is no clock: the higher total wins."
              "\r\rYou have one attempt a day at each game, and quitting uses it up.",
              DrawDuel};
  book[26] = {"Game of the day",
              "Everybody is dealt the same cards, so luck has no say in the ranking.\r\r"
              "You have one attempt, and it counts from the moment you start. A new game is dealt when the countdown "
              "ends.",
              DrawGameOfTheDay};
  book[27] = {"Leaderboards",
              "Each mode has two boards, today and all time, which keep each player's best score. You see the five "
              "best and your own place.\r\r"
              "Today's scores in the duel and the game of the day stay hidden until you have played.",
              DrawLeaderboard};
  // The counts go with the factors in Awarded and must change with them. At one point a game they
  // fit a level of 1000, which has to be passed: 5 * 201 = 1005, 33 * 31 = 1023, 91 * 11 = 1001
  // and 501 * 2 = 1002, while one game fewer falls short each time.
  book[28] = {"Experience",
              "Experience fills the bar on the menu, and a full bar brings a star. Your stars show under your name on "
              "every leaderboard.\r\r"
              "The first takes 5 games, the second 33 more, the third 91 and the fourth 501.",
              DrawExperience};
}

}  // namespace talvocar
