// The frame of the scored games, as the dealer game shows it.

#include "games/dealer/dealer_test.h"

namespace talvocar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The tests enter through the hub as a player would, then judge the game by the nodes it shows and
// by what `wire` noted of its posts and uploads.
class Frame : public DealerTest {
 protected:
  void StartHoldem(PlayMode mode = PlayMode::kFree) {
    OpenHub(kHoldem);
    StartGame(mode);
    WaitForHand();
  }

  /// Wins a hand in its first instants, for 99 points.
  void Score() {
    // The tests below expect exactly 99 points, so check them all after any change to this pause.
    Wait(0.1s);
    WinHand();
  }

  // Reads the application's own record, which can hold a best score that was never posted.
  int Best() const { return app().gBestScoresObject[Game::kDealerHoldem]; }
};

TEST_F(Frame, EachModePostsToItsOwnBoardsAndOnlyAFreeGameIsUploaded) {
  // Without a champion of its own, the wire passes the duel's start request on to the back-end.
  wire.champion = {1000, "[2,-1,-1][2,-1,-1]"};
  const std::pair<PlayMode, std::vector<std::string>> cases[] = {
      {PlayMode::kFree, {"LB1111 99", "LB1123 99"}},
      {PlayMode::kDuel, {"LB1111 99", "LB1121 99", "LB1122 99"}},
      {PlayMode::kDay, {"LB1111 99", "LB1131 99", "LB1132 99"}},
  };
  // The free game has to come first. `StartGame` empties `wire.scores` each time, but the uploads
  // pile up, so a size of 1 after every round means that the first round uploaded and the other
  // two added nothing.
  for (const auto& [mode, posts] : cases) {
    StartHoldem(mode);
    Score();
    LoseGame();
    EXPECT_EQ(wire.scores, posts);
    EXPECT_THAT(wire.uploads, SizeIs(1));
  }
}

// A score of 0 goes to LB1111 in both games, but only the duel sends it to its own two boards as
// well.
TEST_F(Frame, AGameWithoutPointsEarnsNothingAndOnlyADuelPostsItBeyondTheAllTimeBoard) {
  StartHoldem();
  LoseGame();
  EXPECT_THAT(wire.scores, ElementsAre("LB1111 0"));
  EXPECT_THAT(wire.uploads, IsEmpty());
  EXPECT_EQ(app().gExperienceObject.XP_1, 0);

  DuelAgainst("[2,-1,-1]");
  LoseGame();
  EXPECT_THAT(wire.scores, ElementsAre("LB1111 0", "LB1121 0", "LB1122 0"));
}

TEST_F(Frame, TheEndDialogCelebratesOnlyANewRecordAndItsButtonStartsAFreeGame) {
  // Compares two looks 0.2 s apart, so a label that stays on gives false just like one that stays
  // off.
  const auto record_blinks = [this] {
    const bool before = Shows("t_NEWRECORD");
    Wait(0.2s);
    return Shows("t_NEWRECORD") != before;
  };
  StartHoldem(PlayMode::kDay);
  Score();
  // The best score in the game's frame follows at once, before the game has ended.
  EXPECT_EQ(TextAt("GAME_SCORE/BestScore"), "99");
  LoseGame();
  EXPECT_TRUE(record_blinks());
  EXPECT_EQ(TextAt("T_BEST"), "99");
  // The bar has a width only if the game earned experience.
  EXPECT_GT(At("iO_ENDGAME/iO_POURCENT_BARRE").width(), 0);

  // The button starts the next game without `StartGame`, which would otherwise have emptied the
  // list.
  wire.scores.clear();
  Tap("iO_BTN_OK_WINDOW");
  EXPECT_EQ(TextAt("CurScore"), "0");
  WaitForHand();
  Score();
  LoseGame();
  // The second game also makes 99, and equalling the record is not a new one.
  EXPECT_FALSE(record_blinks());
  // LB1123 shows that a free game followed, although the game before it was the game of the day.
  EXPECT_THAT(wire.scores, ElementsAre("LB1111 99", "LB1123 99"));

  Tap("iO_BTN_CLOSE_WINDOW");
  EXPECT_FALSE(Shows("O_DEAL_MAIN"));
  // Starting the application again shows that the record was stored and not just held in memory.
  Start();
  EXPECT_EQ(Best(), 99);
}

// The champion answers at 5 s. The pause comes after 2 s, and 2.9 s of play after it must still
// show no result, while the last 0.1 s brings it.
TEST_F(Frame, APauseFreezesTheBarAndTheChampionHoweverOftenTheFocusIsLost) {
  DuelAgainst("[2,1,5]");
  Wait(2s);
  const double width = BarWidth();
  Tap("O_DEAL_MAIN/CLOSE_MAIN");
  // The quit dialog is already open here, so the game is paused for two reasons, and one tap on
  // "no" has to end both.
  stage().SetActive(false);
  Wait(60s);
  stage().SetActive(true);
  Tap("iO_QUITGAME/O_BTN_NO");
  EXPECT_EQ(BarWidth(), width);
  Wait(2.9s);
  EXPECT_LT(BarWidth(), width);
  EXPECT_FALSE(Shows("WINLOOSE"));
  Wait(0.1s);
  EXPECT_TRUE(Shows("WINLOOSE"));
}

TEST_F(Frame, PlayingOnDoesNotRestartABarThatAnAnswerStopped) {
  StartHoldem();
  Wait(2s);
  Tap(Player(SeatThat(true)));
  const double width = BarWidth();
  // Losing the focus opens the quit dialog by itself. Closing it resumes the game, but the bar was
  // stopped by the answer and not by the pause.
  stage().SetActive(false);
  Tap("iO_QUITGAME/O_BTN_NO");
  Wait(3s);
  EXPECT_EQ(BarWidth(), width);
}

TEST_F(Frame, QuittingPostsNothingButKeepsTheBestScore) {
  StartHoldem();
  Score();
  Tap("O_DEAL_MAIN/CLOSE_MAIN");
  Tap("iO_QUITGAME/O_BTN_YES");
  // Leaves time for a late post to show itself.
  Wait(60s);
  EXPECT_FALSE(Shows("O_DEAL_MAIN"));
  EXPECT_THAT(wire.scores, IsEmpty());
  EXPECT_EQ(Best(), 99);
}

TEST_F(Frame, ACongratulationComesBeforeTheResultAndLeavesTheNextGameInSight) {
  DuelAgainst("[2,2,5]");
  WinHand();
  Continue();
  Wait(0.8s);
  Tap("iO_BTN_OK_WINDOW");  // the congratulation stands over it
  EXPECT_TRUE(Shows("iO_ENDGAME"));
  EXPECT_EQ(FrameAt("O_NEXTLEVEL"), 2);

  while (Shows("O_NEXTLEVEL")) Tap("O_NEXTLEVEL/O_BTN_YES");  // and one for the star that it brings
  // The same button that did nothing under the congratulation works once the last one is closed.
  Tap("iO_BTN_OK_WINDOW");
  EXPECT_FALSE(Shows("iO_ENDGAME") || Shows("O_NEXTLEVEL"));
  EXPECT_TRUE(Shows("O_DEAL_MAIN/START"));
}

TEST_F(Frame, AGameUnderAnInterstitialBeginsWhenItClosesAndOnlyAwayFromItDoesTheFocusPause) {
  settings.ios_ads = {"app", "banner", "interstitial"};
  wire.champion = {1000, "[2,-1,-1][2,-1,-1]"};
  for (const PlayMode mode : {PlayMode::kFree, PlayMode::kDuel, PlayMode::kDay}) {
    SCOPED_TRACE(static_cast<int>(mode));
    // `OpenHub` starts the application anew, so the quit dialog left open by the round before does
    // no harm.
    OpenHub(kHoldem);
    StartGame(mode);
    ASSERT_TRUE(Shows("interstitial"));
    Wait(60s);  // longer than the first hand's time
    Tap("close_advert");
    // The hand is dealt only after the advert has closed. Had the game run on beneath it, the 60 s
    // would have used up the hand and shown its result.
    WaitForHand();
    const double width = BarWidth();
    Wait(1s);
    EXPECT_LT(BarWidth(), width);
    EXPECT_FALSE(Shows("iO_QUITGAME") || Shows("WINLOOSE"));

    stage().SetActive(false);
    ASSERT_TRUE(Shows("iO_QUITGAME"));
    // Only a duel and the game of the day cost an attempt, and the dialog has to warn of that.
    const bool spends_attempt = TextAt("iO_QUITGAME/question").find("today's attempt") != std::string::npos;
    EXPECT_EQ(spends_attempt, mode != PlayMode::kFree);
  }
}

TEST_F(Frame, LosingTheFocusOverTheEndDialogOpensNoQuitDialog) {
  StartHoldem();
  LoseGame();
  stage().SetActive(false);
  EXPECT_FALSE(Shows("iO_QUITGAME"));
}

}  // namespace
}  // namespace talvocar
