/*
 * Follows a game from the choice of its mode on the hub to its opening, and back to the hub
 * afterwards. Free play opens after a short delay; a duel or the game of the day first needs the
 * server's permission and then a registered attempt, and either step can fail. The foot of the hub
 * tells how far things are, so most checks read it. After each failure the hub has to accept taps
 * again.
 */
#include "games/hub/hub_test.h"

namespace talvocar {
namespace {

using testing::HasSubstr;

// A record that the hub accepts, so that a refusal in a test comes from something else.
constexpr const char* kSoundRecord = "[2,1,1.5][2,-1,-1]";
// The hub refuses this seed just as it refuses 0.
constexpr int kEndlessSeed = 11037744;

class HubStart : public HubTest {
 protected:
  /// What the foot of the hub shows: "START", "busy", a reason, or nothing.
  std::string Foot() const {
    // The parts are joined, so two of them showing at once give a text such as "STARTbusy", which
    // matches no expectation.
    return std::string(Shows("start_area/START") ? "START" : "") + (Shows("start_area/CHIP_ROLL") ? "busy" : "") +
           (Shows("START_LOOK") && Shows("CADRE_TEXTEB") ? TextAt("START_LOOK") : "");
  }
  // The game opens 0.7 s after the tap, and the rest leaves time for the registration to be
  // answered.
  void PressStart() {
    Tap("START");
    Wait(0.7s + kAnswers);
  }
  void QuitGame() {
    Tap("CLOSE_MAIN");
    Choose("iO_QUITGAME/O_BTN_YES");
  }
  bool GameIsOpen() const { return Shows("O_DEAL_MAIN"); }
  // Going to free play proves that the hub is not left locked, and also leaves the mode, so that
  // choosing it again asks the server again.
  void ExpectToTakeTaps() {
    Choose("dRB_NBHAND_1");
    EXPECT_EQ(Foot(), "START");
  }
};

TEST_F(HubStart, FreePlayOpensOnceAndTheHubComesBackAlive) {
  OpenHub();
  Tap("START");
  // Once the start is under way, a second start, another mode and the close button must all be
  // ignored.
  for (const char* control : {"START", "dRB_NBHAND_3", "CLOSE"}) Tap(control);
  // Together with the 0.01 s below, this pins the opening to 0.7 s after the first tap.
  Wait(0.69s);
  EXPECT_FALSE(GameIsOpen());
  Wait(0.01s);
  EXPECT_TRUE(GameIsOpen());
  Wait(4s);

  stage().SetActive(false);
  stage().SetActive(true);
  Choose("iO_QUITGAME/O_BTN_YES");
  EXPECT_FALSE(GameIsOpen());
  EXPECT_EQ(Foot(), "START");
  const std::string countdown = TextAt("GATD_TIMER");
  const int fetches = server.TimesSent("GETLEADERBOARD");
  // One refresh falls within 20 s. Exactly one more fetch shows that the hub's timer runs again,
  // and runs only once.
  Wait(20s);
  EXPECT_NE(TextAt("GATD_TIMER"), countdown);
  EXPECT_EQ(server.TimesSent("GETLEADERBOARD"), fetches + 1);
  EXPECT_EQ(server.TimesSent("PUSHLEADERBOARD"), 0);
}

TEST_F(HubStart, TheGameOfTheDayIsOneAttemptOnTheDaysSeed) {
  OpenHub("BTN_P_2");
  // Read before the game starts, to compare with the seed that the game really deals from.
  const int seed = app().TodaySeed;
  Tap("dRB_NBHAND_3");
  EXPECT_EQ(Foot(), "busy");
  Wait(kAnswers);
  PressStart();
  ASSERT_TRUE(GameIsOpen());
  EXPECT_EQ(app().generator.seed, seed);
  // The attempt is registered as the game opens, so quitting cannot win it back; the 0 on the
  // board below comes from it.
  EXPECT_EQ(server.last.at("PUSHLEADERBOARD").at("LB_CODE"), "LB1331");

  QuitGame();
  EXPECT_THAT(Foot(), HasSubstr("You have played today's game."));
  EXPECT_EQ(TextAt("LB_1/SCORE"), "0");
}

TEST_F(HubStart, TheDuelShowsItsChampionAndOpensOnHisSeed) {
  OpenHub();
  Choose("dRB_NBHAND_2");
  EXPECT_THAT(Foot(), HasSubstr("No champion"));
  EXPECT_FALSE(Shows("CHAMPION"));

  Script("TOUCHESTART", Duel(kSoundRecord, 4321, 9999));
  // Coming back to the application makes the hub ask for permission again, which now brings a
  // champion.
  stage().SetActive(false);
  stage().SetActive(true);
  Wait(kAnswers);
  for (const char* scope : {"dRB_LB_2", "dRB_LB_1", "dRB_LB_2"}) {
    Choose(scope);
    EXPECT_EQ(TextAt("CHAMPION/NAME"), "ACE");
    EXPECT_FALSE(Shows("txtTOP5"));
  }
  // The avatar 9999 has no picture and falls back to frame 300.
  EXPECT_EQ(FrameAt("CHAMPION/iPO_AVATAR"), 300);
  PressStart();
  ASSERT_TRUE(GameIsOpen());
  EXPECT_EQ(app().generator.seed, 4321);
  EXPECT_EQ(server.last.at("PUSHLEADERBOARD").at("LB_CODE"), "LB1121");

  Json refusal = Duel(kSoundRecord, 4321);
  // The refusal still carries the champion's data, which is why he stays in sight beside the
  // reason.
  refusal.update({{"YES", false}, {"RETTEXTE", "Tomorrow!"}});
  Script("TOUCHESTART", refusal);
  QuitGame();
  EXPECT_EQ(Foot(), "Tomorrow!");
  EXPECT_TRUE(Shows("CHAMPION"));
  Choose("dRB_NBHAND_1");
  EXPECT_FALSE(Shows("CHAMPION"));
}

TEST_F(HubStart, AGameThatCannotBePlayedIsRefusedBeforeItCostsTheAttempt) {
  const auto day = [](int seed) { return Json{{"status", 200}, {"YES", true}, {"SEED", seed}}; };
  // The server says yes in all of these, but the seed or the record cannot be played, so the hub
  // itself has to refuse before it registers an attempt.
  const std::pair<const char*, Json> cases[] = {
      {"dRB_NBHAND_3", day(0)},
      {"dRB_NBHAND_3", day(kEndlessSeed)},
      {"dRB_NBHAND_2", Duel(kSoundRecord, 0)},
      {"dRB_NBHAND_2", Duel(kSoundRecord, kEndlessSeed)},
      {"dRB_NBHAND_2", Duel("[2,x,1.5]", 4321)},
      {"dRB_NBHAND_2", Duel("[9,1,1.5]", 4321)},
  };
  OpenHub();
  for (const auto& [mode, permission] : cases) {
    Script("TOUCHESTART", permission);
    Choose(mode);
    EXPECT_EQ(Foot(), "NO GAME FOUND.") << permission;
    ExpectToTakeTaps();
  }
  EXPECT_EQ(server.TimesSent("PUSHLEADERBOARD"), 0);
}

TEST_F(HubStart, TheDaysSeedIsCheckedAgainAtEachStep) {
  OpenHub();
  Choose("dRB_NBHAND_3");
  // Changes the seed behind the hub's back, after permission was given. Neither 0 nor the refused
  // seed may get as far as the registration.
  const int seed = std::exchange(app().TodaySeed, 0);
  PressStart();
  EXPECT_EQ(Foot(), "START");
  app().TodaySeed = kEndlessSeed;
  PressStart();
  EXPECT_EQ(Foot(), "NO GAME FOUND.");
  EXPECT_EQ(server.TimesSent("PUSHLEADERBOARD"), 0);
  ExpectToTakeTaps();

  Choose("dRB_NBHAND_3");
  // Choosing the mode again restores the seed from the server's answer.
  ASSERT_EQ(app().TodaySeed, seed);
  // An empty answer is held back until `CatchUp`, which keeps the registration open meanwhile.
  server.answers["PUSHLEADERBOARD"] = std::nullopt;
  PressStart();
  EXPECT_EQ(Foot(), "busy");
  // The day ends while the registration is still open, so its late success must not open a game on
  // yesterday's seed.
  headless.runtime().Skip(24h);
  Wait(kAnswers);
  server.CatchUp();
  Wait(kAnswers);
  EXPECT_FALSE(GameIsOpen());
  EXPECT_EQ(Foot(), "NO GAME FOUND.");
  ExpectToTakeTaps();
}

TEST_F(HubStart, WithoutADaysSeedOnlyFreePlayStarts) {
  Script("GETSEED", {{"SEED_VAL", 0}});
  OpenHub();
  EXPECT_EQ(Foot(), "START");
  Tap("dRB_NBHAND_2");
  // Until the server has answered, the note stands in place of a reason; afterwards the reason
  // replaces it.
  EXPECT_EQ(Foot(), "");
  EXPECT_TRUE(Shows("closed_note"));
  Wait(kAnswers);
  EXPECT_EQ(Foot(), "NO GAME FOUND.");
  EXPECT_FALSE(Shows("closed_note"));
  // Without a seed for the day there is nothing to play, so the hub does not even ask.
  EXPECT_EQ(server.TimesSent("TOUCHESTART"), 0);
}

TEST_F(HubStart, OfflineTheDaysModesAskForAConnectionAndComeBackAsTheySay) {
  server.offline = true;
  OpenHub();
  for (const char* mode : {"dRB_NBHAND_2", "dRB_NBHAND_3"}) {
    Choose(mode);
    EXPECT_EQ(Foot(), "");
    EXPECT_THAT(TextAt("closed_note"), HasSubstr("needs a connection"));
    EXPECT_FALSE(Shows("TIMERt"));
  }
  server.offline = false;
  Wait(20s);  // the board's refresh tries again
  EXPECT_TRUE(Shows("TIMERt"));
  Choose("dRB_NBHAND_1");
  Choose("dRB_NBHAND_3");
  EXPECT_EQ(Foot(), "START");
}

TEST_F(HubStart, AnOutOfDateApplicationSendsThePlayerToTheNewVersionForTheDaysModes) {
  Script("GETVERSION", {{"TESTVERSION", "OUI"}, {"VERSION_AND", "00033"}});
  headless.runtime().version_text = "AND 12";
  // The fixture has already started the application once, before the version was scripted, so it
  // has to start again.
  Start();
  OpenHub();
  Choose("dRB_NBHAND_2");
  EXPECT_THAT(TextAt("closed_note"), HasSubstr("latest version"));
}

TEST_F(HubStart, AnAnswerForAModeThatWasLeftChangesNothing) {
  OpenHub();
  for (const Json& late : {Json{{"status", 200}, {"YES", false}, {"RETTEXTE", "No."}}, Json{{"status", 500}}}) {
    Script("TOUCHESTART", late);
    // Leaves the mode without waiting for the answer, which then arrives while free play is
    // chosen. Neither the refusal nor the error may replace START.
    Tap("dRB_NBHAND_3");
    ExpectToTakeTaps();
  }
}

TEST_F(HubStart, AFailedRegistrationOpensNoGame) {
  OpenHub();
  for (const char* mode : {"dRB_NBHAND_3", "dRB_NBHAND_2"}) {
    Choose(mode);
    server.offline = true;
    PressStart();
    EXPECT_THAT(TextAt("O_ALERT/LEBELLE"), HasSubstr("please check your internet connection to start this game."));
    Tap("O_ALERT/O_BTN_YES");
    EXPECT_EQ(Foot(), "no internet connection.");
    EXPECT_FALSE(GameIsOpen());
    server.offline = false;
    // Prepares the next round: the embedded back-end has no champion, so the duel needs a scripted
    // one. The game of the day in the first round does without.
    Script("TOUCHESTART", Duel(kSoundRecord, 4321));
    ExpectToTakeTaps();
    // Lets the 20 s refresh run, so that the hub notices that the connection is back.
    Wait(21s);
  }
}

}  // namespace
}  // namespace talvocar
