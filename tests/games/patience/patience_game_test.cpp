/*
 * Plays whole patience games through the screen, by tapping named places, letting time pass and
 * reading texts and picture frames. The fixture opens a game in one of three ways: a day game on a
 * fixed seed, a duel against a champion's record given as text, or a free game whose upload is
 * then played against. Cards are known by id, where 0 is an empty place. Since the seed fixes the
 * order of the cards, the expected scores can be worked out by hand. A finished duel takes two
 * taps to reach its result: the first turns to the champion's grid, the second to the verdict.
 */
#include <string>
#include <vector>

#include "app/app.h"
#include "app/number_text.h"
#include "games/game_test.h"
#include "online/game_record.h"

namespace talvocar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kClassic = "BTN_P_4";
constexpr const char* kReplace = "BTN_P_5";
/// Deals ids 36 1 8 49 27 2 39 17 33 45...: Jd 2h 9h Jc 2d, which is two pair, then 3h Ad 5s 8d 7c.
constexpr int kSeed = 1000;
// The very first moment at which a tap counts: one millisecond earlier it is still ignored.
constexpr Seconds kUntilFirstTap = 2.6s;
constexpr Seconds kInstant = 1ms;

/// Places are numbered as on the screen, 1 to 25.
class PatienceGame : public GameTest {
 protected:
  static std::string PlaceName(int number) { return "CARD_" + doubleDigitFormat(number); }
  // Frame 1 is the empty picture, so frame 37 is card 36 and an empty place reads 0.
  int IdAt(const std::string& path) const { return FrameAt(path) - 1; }
  int IdIn(int number) const { return IdAt(PlaceName(number) + "/CARD"); }

  /// A game of the day, reseeded before its first draw.
  void OpenSeeded(const char* button, Seconds then_wait = kUntilFirstTap) {
    OpenHub(button);
    StartGame(PlayMode::kDay);
    // Set after the start, so that it replaces whatever seed the game of the day brought along.
    app().generator.seed = kSeed;
    Wait(then_wait);
  }
  void OpenDuel(const char* button, const char* rows) {
    wire.champion = {kSeed, rows};
    OpenHub(button);
    StartGame(PlayMode::kDuel);
    Wait(kUntilFirstTap);
  }
  /// Each turn gets the time of the longest.
  void Place(const std::vector<int>& numbers) {
    for (const int number : numbers) {
      Tap(PlaceName(number));
      Wait(5.5s);
    }
  }
  void PlaceInOrder(int first, int last) {
    for (int number = first; number <= last; ++number) Place({number});
  }
  std::vector<double> Grid() const {
    std::vector<double> ids;
    for (int number = 1; number <= 25; ++number) ids.push_back(IdIn(number));
    return ids;
  }
  // Looks a second time after a quarter of a second, so a moment in which the prompt is hidden
  // does not count as its absence. This may move the clock on.
  bool Prompts() {
    if (!Shows("Continu")) Wait(0.25s);
    return Shows("Continu");
  }
};

TEST_F(PatienceGame, DealsUnderTheBannerAndTakesOneTapForEachCard) {
  OpenSeeded(kClassic, 0s);
  EXPECT_EQ(TextAt("txtHelp"), "Shuffle Up");
  EXPECT_FALSE(Shows("CARD_01"));
  Wait(kUntilFirstTap - kInstant);
  EXPECT_EQ(TextAt("txtHelp"), "Deal");
  EXPECT_THAT((std::vector{IdAt("CURCARD"), IdAt("CARD_NEXT1"), IdAt("CARD_NEXT2")}), ElementsAre(36, 1, 8));
  Tap("CARD_01");
  EXPECT_EQ(TextAt("TNbCartes"), "25");
  EXPECT_TRUE(Shows("hint"));

  Wait(kInstant);
  Tap("CARD_01");
  EXPECT_EQ(TextAt("TNbCartes"), "24");
  EXPECT_FALSE(Shows("hint"));  // the line's label needs its place
  // The flight to place 1 takes 0.6 s and the next card slides for another 0.5 s; taps in either
  // stretch are dropped, not queued.
  Wait(0.6s - kInstant);
  Tap("CARD_02");  // in flight
  EXPECT_EQ(IdIn(1), 0);
  Wait(kInstant);
  EXPECT_EQ(IdIn(1), 36);
  Wait(0.5s - kInstant);
  Tap("CARD_02");  // the next card is still sliding
  Wait(kInstant);
  for (const char* ignored : {"CARD_01", "CURCARD", "CARD_NEXT1"}) Tap(ignored);
  EXPECT_EQ(TextAt("TNbCartes"), "24");

  Tap("CARD_25");
  // The flight to place 25 is shorter than the one to place 1, so 0.2 s is enough here.
  Wait(0.2s);
  EXPECT_EQ(IdIn(25), 1);
}

TEST_F(PatienceGame, ScoresARowThenAColumnAndAPauseFreezesBoth) {
  OpenSeeded(kClassic);
  // Leaves only the crossing of row 3 and column 3 open. The ninth card, the eight of diamonds,
  // then makes Jd 2h 8d 9h Jc in the row, a pair, and 2d 3h 8d Ad 5s in the column, which is
  // nothing.
  Place({11, 12, 14, 15, 3, 8, 18, 23});
  Tap("CARD_13");
  Wait(0.4s);
  EXPECT_EQ(TextAt("combiLibTxt"), "1 Pair : 20 Points");

  Tap("CLOSE_MAIN");
  // A minute in the quit dialog must not use up the label's time: it still stands for two full
  // seconds after the game resumes.
  Wait(60s);
  Tap("iO_QUITGAME/O_BTN_NO");
  Wait(2s - kInstant);
  EXPECT_EQ(TextAt("combiLibTxt"), "1 Pair : 20 Points");
  EXPECT_EQ(TextAt("CurScore"), "20");
  Wait(kInstant);
  EXPECT_EQ(TextAt("combiLibTxt"), "High Card : 0 Points");
  EXPECT_FALSE(Shows("CURCARD"));
  Wait(2s);
  EXPECT_EQ(TextAt("combiLibTxt"), "");
  EXPECT_EQ(IdAt("CURCARD"), 45);
  EXPECT_FALSE(Shows("LOCK"));
}

TEST_F(PatienceGame, ReplaceCoversOpenPlacesAndEndsWithItsLastCard) {
  OpenSeeded(kReplace);
  Place({1, 2, 3, 4, 5, 21});
  EXPECT_TRUE(Shows("CARD_03/LOCK"));
  EXPECT_FALSE(Shows("CARD_21/LOCK"));
  // Row 1 has scored and is locked, so this tap is lost and the count stays at 35 - 6 = 29.
  Place({3});
  EXPECT_EQ(TextAt("TNbCartes"), "29");

  const Point home = At("CARD_21").position();
  Tap("CARD_21");
  Wait(0.8s - kInstant);
  EXPECT_EQ(IdIn(21), 2);
  // The covered card first leaves over the top edge of the stage, still showing its old picture;
  // only then does the new card appear at the place.
  EXPECT_LT(At("CARD_21").Bounds().bottom(), 0);
  Wait(1s);
  EXPECT_EQ(IdIn(21), 39);
  EXPECT_EQ(At("CARD_21").position(), home);

  // Twenty-six cards on place 21, not two places. With the seven before them 33 of 35 are gone,
  // which leaves the current card and one more in sight.
  Place(std::vector(26, 21));
  EXPECT_TRUE(Shows("CARD_NEXT1"));
  EXPECT_FALSE(Shows("CARD_NEXT2"));
  Place({21});
  EXPECT_FALSE(Shows("CARD_NEXT1"));
  EXPECT_THAT(wire.scores, IsEmpty());
  Place({21});
  EXPECT_EQ(TextAt("TNbCartes"), "0");
  EXPECT_TRUE(Prompts());
  // The 50 points are the two pair of row 1; place 21 completes no line. A day game reports its
  // score but uploads no record.
  EXPECT_THAT(wire.scores, ElementsAre("LB3211 50", "LB3231 50", "LB3232 50"));
  EXPECT_THAT(wire.uploads, IsEmpty());

  Tap("CARD_13");
  EXPECT_EQ(IdIn(13), 0);
  EXPECT_EQ(TextAt("T_SCORE"), "50");
}

TEST_F(PatienceGame, AFreeGameComesBackAsTomorrowsDuel) {
  for (const auto& [button, code] : {std::pair<const char*, std::string>{kClassic, "31"}, {kReplace, "32"}}) {
    OpenHub(button);
    StartGame();
    Wait(kUntilFirstTap);
    PlaceInOrder(1, 25);
    const std::vector<double> grid = Grid();
    const std::string total = TextAt("CurScore");
    const GameRecord record = DecodeDataPartieString(wire.uploads.back().rows);
    ASSERT_THAT(record, ElementsAre(grid, testing::SizeIs(10)));
    // The cast drops the decimals that to_string would add to a double.
    const std::string score = std::to_string(static_cast<int>(record[1].back()));
    EXPECT_THAT(wire.scores, ElementsAre("LB" + code + "11 " + score, "LB" + code + "23 " + score));

    headless.runtime().Skip(24h);
    OpenHub(button);
    ChooseMode(PlayMode::kDuel);
    while (Shows("O_NEXTLEVEL")) Tap("O_NEXTLEVEL/O_BTN_YES");  // the player is his own champion
    StartGame(PlayMode::kDuel);
    Wait(kUntilFirstTap);
    for (int number = 1; number <= 25; ++number) {
      Place({number});
      // The same seed and the same places must give the same running total after each card, not
      // just at the end.
      EXPECT_EQ(TextAt("CurScoreVilain"), TextAt("CurScore"));
    }
    EXPECT_EQ(Grid(), grid);
    Tap("tray");
    Tap("tray");
    EXPECT_EQ(TextAt("t_YOULOOSE"), "TIE GAME");
    EXPECT_EQ(TextAt("SCORE_V"), total);
  }
}

TEST_F(PatienceGame, AShortRecordKeepsItsLastTotalAndShowsOnlyItsPlaces) {
  // Three places and two totals: the first total answers the first scored line, and the last one
  // stands for all later lines.
  OpenDuel(kReplace, "[52,0,7][20,40]");
  PlaceInOrder(1, 5);
  EXPECT_EQ(TextAt("CurScoreVilain"), "20");
  PlaceInOrder(6, 25);
  EXPECT_EQ(TextAt("CurScoreVilain"), "40");

  Tap("tray");
  EXPECT_EQ(TextAt("txtHelp"), "Villain game");
  EXPECT_FALSE(Shows("LOCK"));
  Wait(4s);
  // A recorded 0 still shows its empty place, while place 4 lies beyond the record and is hidden.
  EXPECT_THAT((std::vector{IdIn(1), IdIn(2), IdIn(3)}), ElementsAre(52, 0, 7));
  EXPECT_FALSE(Shows("CARD_04"));
  EXPECT_TRUE(Shows("champion_mark"));
  EXPECT_TRUE(Prompts());
  Tap("tray");
  EXPECT_EQ(TextAt("t_YOULOOSE"), "YOU WIN");
}

TEST_F(PatienceGame, ADuelGoesByTheChampionsFinalTotalEvenIfThePlayerScoredFewerLines) {
  OpenDuel(kReplace, "[1,2,3][20,700]");
  PlaceInOrder(1, 5);
  // Thirty cards on place 25 use up the deck after a single scored line. The verdict must compare
  // the player's 50 with the final 700, not with the 20 that stood after one line.
  Place(std::vector(30, 25));
  Tap("tray");
  Tap("tray");
  EXPECT_EQ(TextAt("t_YOULOOSE"), "YOU LOOSE");
  EXPECT_EQ(TextAt("SCORE_V"), "700");
}

TEST_F(PatienceGame, BeatingTheChampionIsCelebratedWithoutAClock) {
  OpenDuel(kClassic, "[1,2,3][20]");
  PlaceInOrder(1, 25);
  Tap("tray");
  Tap("tray");
  EXPECT_EQ(TextAt("t_YOULOOSE"), "YOU WIN");
  ASSERT_EQ(FrameAt("O_NEXTLEVEL"), 2);
  EXPECT_THAT(TextAt("O_NEXTLEVEL/reason"), testing::Not(testing::HasSubstr("clock")));
}

TEST_F(PatienceGame, AQuickRestartLeavesNothingOfTheChampionsGrid) {
  OpenDuel(kClassic, "[1,2,3][9000]");
  PlaceInOrder(1, 25);
  Tap("tray");
  Tap("tray");
  // Leaves the result early, when something of the champion's grid could still be on its way to
  // the new game.
  Wait(0.8s);
  Tap("iO_BTN_OK_WINDOW");
  Wait(kUntilFirstTap);
  // Twenty-five zeros, an empty grid.
  EXPECT_EQ(Grid(), std::vector<double>(25));
  PlaceInOrder(1, 25);
  Tap("tray");
  EXPECT_TRUE(Shows("T_SCORE"));
}

TEST_F(PatienceGame, AChampionWithNoSuchCardIsRefused) {
  OpenHub(kClassic);
  wire.champion = {kSeed, "[1,53][20]"};
  ChooseMode(PlayMode::kDuel);
  // Card ids end at 52, and the record is refused on choosing the mode, before a game can start.
  EXPECT_EQ(TextAt("START_LOOK"), "NO GAME FOUND.");
}

}  // namespace
}  // namespace talvocar
