/*
 * Checks the ranking beside the hub: which board is fetched for a game, mode and scope, how its
 * rows are shown and when it is fetched again. Boards come from the embedded back-end or from rows
 * that a test scripts, and are kept once they have arrived. A refresh every 20 s replaces them
 * while the hub is in view, so many waits here last 20 s or a little more.
 */
#include "games/hub/hub_test.h"
#include "online/web.h"

namespace talvocar {
namespace {

class Ranking : public HubTest {
 protected:
  /// Every board holds five strangers, or the player in place `own_place`, and then `own_entry`.
  void SetBoards(const Json& own_entry, int own_place = 0) {
    Json rows = Json::array();
    for (int place = 1; place <= 5; ++place) {
      const std::string code = place == own_place ? app().USER_LOGIN : "ZZ9" + std::to_string(place) + "Z";
      // Place 3, for example, has avatar 210, a score of 6000 and level 2. Place 5 asks for avatar
      // 350, beyond the last picture.
      rows.push_back({code, "RIVAL " + std::to_string(place), place * 70, 9000 - place * 1000, {{"LV_1", place - 1}}});
    }
    Script("GETLEADERBOARD", {{"TAB", rows}, {"PLAYERSCORE", own_entry}});
  }
  // The server sends the player's own standing apart from the rows, and an empty array means that
  // there is none.
  static Json OwnEntry(int rank, int score) { return Json::array({Json{{"rank", rank}, {"score", score}}}); }

  int Fetches() const { return server.TimesSent("GETLEADERBOARD"); }
  // The board code of the latest request tells which board the hub chose.
  std::string LastFetched() const { return server.last.at("GETLEADERBOARD").at("LB_CODE"); }
};

TEST_F(Ranking, EachGameHasItsTitleBoardsAndHelp) {
  struct Case {
    const char* button;
    const char* title;
    const char* board;
    int first_help_page;
  };
  constexpr Case kCases[] = {{"BTN_P_1", "quarzel\rHold'EM", "LB1123", 35},
                             {"BTN_P_2", "quarzel\rOMAHA", "LB1323", 35},
                             {"BTN_P_3", "FIND\rTHE NUTS", "LB2123", 39},
                             {"BTN_P_4", "PATIENCE\rCLASSIC", "LB3123", 43},
                             {"BTN_P_5", "PATIENCE\rREPLACE", "LB3223", 43}};
  for (const Case& each : kCases) {
    OpenHub(each.button);
    EXPECT_EQ(TextAt("CUR_GAME"), each.title);
    // The hub opens on free play and today's board.
    EXPECT_EQ(LastFetched(), each.board);
    Tap("HELP");
    EXPECT_EQ(FrameAt("O_HELP"), each.first_help_page);
    Tap("O_HELP/CLOSE_MAIN");
    Choose("CLOSE");
    EXPECT_FALSE(Shows("O_MENU_GAME"));
  }
}

TEST_F(Ranking, ModeAndScopeChooseTheBoardAndANewModeGoesBackToToday) {
  OpenHub("BTN_P_2");
  for (const auto& [control, board] : {std::pair{"dRB_LB_2", "LB1311"},
                                       {"dRB_NBHAND_2", "LB1321"},
                                       {"dRB_LB_2", "LB1322"},
                                       {"dRB_NBHAND_3", "LB1331"},
                                       {"dRB_LB_2", "LB1332"}}) {
    // The order matters: each change of mode follows a look at the all-time board, and the code
    // has to return to that mode's board of today.
    Choose(control);
    EXPECT_EQ(LastFetched(), board);
  }
  EXPECT_TRUE(Shows("RB_NBHAND_3/CHIP_ROLL_A") && Shows("RB_LB_2/CHIP_ROLL_A"));
  EXPECT_FALSE(Shows("RB_NBHAND_2/CHIP_ROLL_A") || Shows("RB_LB_1/CHIP_ROLL_A"));
  EXPECT_EQ(FrameAt("O_ICONE_GATD"), 2);
  EXPECT_EQ(FrameAt("O_ICONE_BTW"), 1);
  Choose("dRB_LB_1");
  // One fetch on opening and five in the loop make 6; today's board of the last mode is already
  // known.
  EXPECT_EQ(Fetches(), 6) << "a board that is known is not fetched again";
}

TEST_F(Ranking, ShowsTheFiveBestAndThePlayerBelowThem) {
  SetBoards(OwnEntry(1204, 2500));
  OpenHub();
  // Position "3", name "RIVAL 3" and score "6,000", joined.
  EXPECT_EQ(TextAt("LB_3/POSITION") + TextAt("LB_3/NAME") + TextAt("LB_3/SCORE"), "3RIVAL 36,000");
  EXPECT_TRUE(Shows("LB_3/STAR_2"));
  EXPECT_FALSE(Shows("LB_3/STAR_3") || Shows("LB_3/CADRE_CURRANK"));
  EXPECT_EQ(FrameAt("LB_3/iPO_AVATAR"), 210);
  EXPECT_EQ(FrameAt("LB_5/iPO_AVATAR"), 300) << "350 has no picture";
  // The player is in place 1204, outside the five rows, and so gets the sixth line.
  EXPECT_EQ(TextAt("LB_6/POSITION"), "1,204");
  EXPECT_EQ(TextAt("LB_6/NAME"), app().UserName);
  EXPECT_EQ(TextAt("LB_6/SCORE"), "2,500");
  EXPECT_EQ(TextAt("MENU_RANKING/SCORE"), "") << "only the all-time board tells the best score";

  Choose("dRB_LB_2");
  EXPECT_EQ(TextAt("MENU_RANKING/SCORE"), "2,500");
  // The all-time score from the server becomes the stored best score of this application.
  EXPECT_EQ(store.Read("TALVOCAR").at("gBestScoresObject").at("SC_11"), 2500);
}

TEST_F(Ranking, TheBestScoreReachesTheAllTimeBoardAndIsFramedThere) {
  app().gBestScoresObject[Game::kNuts] = 4910;
  OpenHub("BTN_P_3");
  EXPECT_FALSE(Shows("iO_RANKING_LB")) << "nobody has played today";
  Choose("dRB_LB_2");
  // The record was only held locally, so it must have been sent for the board to show it.
  EXPECT_EQ(TextAt("LB_1/SCORE"), "4,910");
  EXPECT_TRUE(Shows("LB_1/CADRE_CURRANK"));
  // The player already stands among the rows, so the sixth line stays away.
  EXPECT_FALSE(Shows("LB_2") || Shows("LB_6"));
}

TEST_F(Ranking, TodaysContestsHideTheirScoresUntilThePlayerTakesPart) {
  SetBoards(Json::array());
  OpenHub();
  EXPECT_EQ(TextAt("LB_1/SCORE"), "8,000");
  for (const char* mode : {"dRB_NBHAND_2", "dRB_NBHAND_3"}) {
    Choose(mode);
    // Only today's boards of the two contests hide their scores; the all-time ones stay open.
    EXPECT_EQ(TextAt("LB_1/SCORE"), "  ???");
    Choose("dRB_LB_2");
    EXPECT_EQ(TextAt("LB_1/SCORE"), "8,000");
  }
  Choose("dRB_LB_1");
  // An entry with a score of 0 is enough to count as taking part, since a registered attempt posts
  // just that.
  SetBoards(OwnEntry(9, 0));
  Wait(20s);
  EXPECT_EQ(TextAt("LB_1/SCORE") + ' ' + TextAt("LB_6/SCORE"), "8,000 0");
  // The player now appears only among the rows and has no entry apart from them, which must count
  // as well.
  SetBoards(Json::array(), 4);
  Wait(21s);
  EXPECT_EQ(TextAt("LB_1/SCORE"), "8,000");
  EXPECT_FALSE(Shows("LB_6"));
}

TEST_F(Ranking, ABoardThatArrivesAfterThePlayerHasMovedOnIsOnlyKept) {
  // Gives today's board a row; without one, nothing could show whether it was drawn.
  app().iO_WEB->SaveScoreLeaderBoard({Game::kDealerHoldem, Board::kFreeToday}, 700);
  // Holds back the answer to the hub's first fetch. Clearing the answers afterwards lets the next
  // board arrive normally.
  server.answers["GETLEADERBOARD"] = std::nullopt;
  OpenHub();
  server.answers.clear();
  Choose("dRB_LB_2");
  // The first board arrives while the all-time board is shown, and must not be drawn over it.
  server.CatchUp();
  Wait(kAnswers);
  EXPECT_FALSE(Shows("LB_1"));
  // No wait follows, so the row can only come from the board that was kept.
  Tap("dRB_LB_1");
  EXPECT_TRUE(Shows("LB_1"));
}

TEST_F(Ranking, RefreshesOnlyWhileTheHubIsLookedAt) {
  OpenHub();
  Wait(41s);
  // One fetch on opening, then one at 20 s and one at 40 s.
  EXPECT_EQ(Fetches(), 3);
  stage().SetActive(false);
  Wait(60s);
  EXPECT_EQ(Fetches(), 3);
  stage().SetActive(true);
  Wait(21s);
  // Two more within 21 s: returning fetches at once, and the timer adds the other.
  EXPECT_EQ(Fetches(), 5);
  Tap("CLOSE");
  Wait(60s);
  EXPECT_EQ(Fetches(), 5);
}

TEST_F(Ranking, SaysWhenThereIsNoConnectionAndRecoversByItself) {
  SetBoards(Json::array());
  OpenHub();
  server.offline = true;
  Wait(21s);
  // Free play needs no connection, so START stays.
  EXPECT_TRUE(Shows("TextNoInternet") && Shows("START"));
  EXPECT_FALSE(Shows("LB_1"));
  server.offline = false;
  Wait(41s);
  EXPECT_TRUE(Shows("LB_1"));
  EXPECT_FALSE(Shows("TextNoInternet"));
}

TEST_F(Ranking, TheCountdownEndsTheDayAndTheNextRefreshBringsANewOne) {
  OpenHub();
  Choose("dRB_NBHAND_3");
  const auto leave = [this](std::chrono::milliseconds time) {
    // Jumps to 200 ms before the wanted moment and then plays those 200 ms, so that the countdown
    // ticks and redraws its text.
    headless.runtime().Skip(app().GameOfTheDayEnds - headless.runtime().Now() - time - 200ms);
    Wait(0.2s);
  };
  // 3,725 s are 1 hour, 2 minutes and 5 seconds. The hours are left out when there are none, and
  // 0.9 s after the end the text stands at zero instead of going negative.
  for (const auto& [left, text] : {std::pair{3'725'000ms, "01:02:05"}, {59'000ms, "00:59"}, {-900ms, "00:00"}}) {
    leave(left);
    EXPECT_EQ(TextAt("GATD_TIMER"), text);
  }
  EXPECT_TRUE(Shows("TIMERt") && Shows("START"));
  // Now 1.3 s past the end, the hub closes the day's game and clears the countdown.
  Wait(0.4s);
  EXPECT_FALSE(Shows("TIMERt") || Shows("START"));
  EXPECT_EQ(TextAt("GATD_TIMER"), "");
  Wait(21s);
  // About 22 s of the new day have passed, so its first minute is still running.
  EXPECT_THAT(TextAt("GATD_TIMER"), testing::StartsWith("23:59:"));
}

}  // namespace
}  // namespace talvocar
