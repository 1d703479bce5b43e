/*
 * Runs the client's start-up, sign-in and recovery against a server whose answers can be replaced
 * one script at a time through server.answers. The tests then look at the scripts called, the
 * alerts, the account in memory and the stored record. Sent and TakeAlert hand over what has
 * gathered since they were last asked, so a bare Sent() throws away the requests of the
 * preparation before the part that counts.
 */
#include "backend/backend.h"
#include "online/online_test.h"

namespace talvocar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

using ConnectionTest = OnlineTest;

constexpr BoardCode kBoard{Game::kNuts, Board::kAllTime};
constexpr const char* kNoInternet =
    "You are not connected to internet.\r\rPlease connect to the internet for better experiences.";

TEST_F(ConnectionTest, TheFirstStartMakesAnAccountAndTheNextFindsIt) {
  Launch();
  EXPECT_THAT(Sent(), ElementsAre("sign-in", "GETVERSION", "USERIDEXIST", "USERCREATENEW"));
  EXPECT_TRUE(OnMenu());
  EXPECT_EQ(TakeAlert(), "");
  EXPECT_THAT(app().USER_LOGIN, MatchesRegex("[A-Z]{2}[1-9]{2}[A-Z]"));
  EXPECT_THAT(app().UserName, MatchesRegex("GUEST-(1[0-9]{3}|2000)"));
  const std::string name = app().UserName;
  const Json stored = store.Read("TALVOCAR");

  Launch();
  // With a stored account, USERGETINFO takes the place of the two requests that looked for a free
  // code and created the player.
  EXPECT_THAT(Sent(), ElementsAre("sign-in", "GETVERSION", "USERGETINFO"));
  EXPECT_TRUE(OnMenu() && app().IsConnect);
  EXPECT_EQ(app().UserName, name);
  EXPECT_EQ(store.Read("TALVOCAR"), stored);
}

TEST_F(ConnectionTest, AnOfflineStartAlertsOnceAndALaterRequestMakesTheAccount) {
  server.answers["sign-in"] = Tampering::Error();
  Launch();
  EXPECT_EQ(TakeAlert(), kNoInternet);
  EXPECT_TRUE(OnMenu());
  web().GetGameTimer();
  web().GetGameTimer();
  EXPECT_THAT(Sent(), ElementsAre("sign-in", "sign-in")) << "the start-up's, and one for both requests";
  EXPECT_EQ(TakeAlert(), "");
  EXPECT_EQ(app().USER_ID, "");

  server.answers.clear();
  web().SaveScoreLeaderBoard(kBoard, 5);
  // The score is what brings the connection up, yet PUSHLEADERBOARD is not among the requests: the
  // call itself is not sent.
  EXPECT_THAT(Sent(), ElementsAre("sign-in", "GETVERSION", "USERIDEXIST", "USERCREATENEW"));
  EXPECT_TRUE(app().IsConnect);
}

TEST_F(ConnectionTest, TheStartUpEndsOnTheMenuAndFallsSilentWhateverAStepAnswers) {
  // In order: no answer at all, an error, a page that is not JSON, an empty result, and a result
  // whose fields have the wrong types.
  const Tampering::Answer answers[] = {
      std::nullopt, Tampering::Error(), WireAnswer{200, "<html>"}, Tampering::Result(nullptr),
      Tampering::Result({{"IfExist", 1}, {"data", {{"data", 7}}}, {"TABSWITCH", {1}}})};
  for (const bool has_account : {false, true}) {
    for (const char* step : {"sign-in", "GETVERSION", "USERIDEXIST", "USERCREATENEW", "USERGETINFO"}) {
      for (const Tampering::Answer& answer : answers) {
        SCOPED_TRACE(std::string(step) + ' ' + (answer ? answer->body : "silent"));
        // Each round begins without an account and with an undisturbed server, so that the launch
        // for has_account succeeds and only the second one meets the bad answer.
        store.Write("TALVOCAR", Json::object());
        server.answers.clear();
        if (has_account) Launch();
        server.answers[step] = answer;
        // Waiting longer than kPatience lets the client give up on a step that stays silent.
        Launch(BackendClient::kPatience + 1s);
        EXPECT_TRUE(OnMenu());
        EXPECT_LT(Sent().size(), 30U);
        EXPECT_THAT(Sent(), IsEmpty());
      }
    }
  }
}

TEST_F(ConnectionTest, OneScriptThatAlwaysFailsDoesNotKeepTheOthersRunning) {
  Start();
  server.answers["GETSEED"] = Tampering::Error();
  Sent();
  for (int request = 0; request < 2; ++request) {
    web().GetGameTimer();
    // GETSEED fails after each sign-in, so without a limit the client would sign in again and
    // again. The second round shows that the limit is per request and not used up by the first.
    EXPECT_EQ(std::ranges::count(Sent(), "sign-in"), 3) << "each request begins the count again";
    EXPECT_THAT(Sent(), IsEmpty());
  }
}

TEST_F(ConnectionTest, AnErrorClearsTheBoardsAndSignsInAgainEvenWhileAGameHasKilledEveryCall) {
  Start();
  web().GetLeaderboardTop5(kBoard);
  Sent();
  // The board has to be there first, or its absence at the end would prove nothing.
  ASSERT_NE(app().gLeaderBoards.Find(kBoard), nullptr);
  // The calls are killed before the error arrives, so the recovery has to work without any call
  // that was waiting until then.
  stage().scheduler().KillAll();
  server.answers["PUSHLEADERBOARD"] = Tampering::Error();
  web().SaveScoreLeaderBoard(kBoard, 5);
  EXPECT_THAT(Sent(), ElementsAre("PUSHLEADERBOARD", "sign-in", "GETSEED", "GETVERSION", "USERGETINFO"));
  EXPECT_EQ(app().gLeaderBoards.Find(kBoard), nullptr);
  EXPECT_TRUE(app().IsConnect);
}

TEST_F(ConnectionTest, AnExpiredTokenIsRenewedWithoutThePlayerNoticing) {
  Start();
  Sent();
  headless.runtime().Skip(std::chrono::days(backend::kDefaultTokenDays + 1));
  web().GetLeaderboardTop5(kBoard);
  // Only the sign-in is repeated, then the refused fetch itself. Unlike after an error, neither
  // the version nor the account is asked for again, and the boards are kept.
  EXPECT_THAT(Sent(), ElementsAre("GETLEADERBOARD", "sign-in", "GETLEADERBOARD"));
  EXPECT_NE(app().gLeaderBoards.Find(kBoard), nullptr);
  EXPECT_TRUE(app().IsConnect);
  EXPECT_EQ(TakeAlert(), "");
}

TEST_F(ConnectionTest, AnOutOfDateApplicationStaysOffline) {
  server.answers["GETVERSION"] = Tampering::Result({{"TESTVERSION", "OUI"}, {"VERSION_AND", "00033"}});
  // The text has to be set before the launch, as its AND makes VERSION_AND the demand that
  // applies.
  headless.runtime().version_text = "AND 12";
  Launch();
  EXPECT_THAT(TakeAlert(), HasSubstr("The application is\r not up to date."));
  EXPECT_TRUE(OnMenu());
  Sent();
  // Twelve fetches go past the eleventh, which would check the version if the client were online.
  for (int fetch = 0; fetch < 12; ++fetch) web().GetLeaderboardTop5(kBoard);
  web().TestSiNomUtilise("ANN");
  web().OrvelMajUserInfos();
  EXPECT_THAT(Sent(), IsEmpty());
  EXPECT_EQ(TakeAlert(), "");
}

TEST_F(ConnectionTest, EveryEleventhFetchChecksTheVersionAndShowsTheOperatorsMessage) {
  Start();
  // Set after the start, so that the version check of the start-up does not already show the
  // message.
  server.answers["GETVERSION"] = Tampering::Result({{"SYSMESSAGE", "Closed on Monday"}});
  for (int fetch = 1; fetch <= 22; ++fetch) {
    web().GetLeaderboardTop5(kBoard);
    Wait(0.2s);
    EXPECT_EQ(TakeAlert(), fetch % 11 == 0 ? "Closed on Monday" : "") << fetch;
  }
}

TEST_F(ConnectionTest, ACodeWithoutARecordGetsItsAccount) {
  server.answers["USERCREATENEW"] = Tampering::Error();
  Launch();
  EXPECT_EQ(TakeAlert(), kNoInternet);
  const std::string code = app().USER_LOGIN;
  server.answers.clear();
  Launch();
  // The code outlived the failed creation, so the client first asks for its account, finds none
  // and then creates it under the same code.
  EXPECT_THAT(Sent(), ElementsAre("sign-in", "GETVERSION", "USERGETINFO", "USERIDEXIST", "USERCREATENEW"));
  EXPECT_EQ(app().USER_LOGIN, code);

  // On another server, somebody else has that code.
  backend::EmbeddedTransport other({}, headless.runtime());
  const WirePlayer holder(WirePlayer::Through(other), "holder", code);
  transport = &other;
  Launch();
  EXPECT_TRUE(OnMenu() && app().IsConnect);
  EXPECT_NE(app().USER_LOGIN, code);
  EXPECT_NE(app().UserName, "");
  // The second server is a local of this test and is destroyed before the fixture, which still
  // points to it, so the client is stopped while it exists.
  headless.Stop();
}

TEST_F(ConnectionTest, AnAccountWhoseIdWasNeverStoredComesBackWhole) {
  Start();
  app().UserName = "ANN";
  app().UserAvatar = 17;
  web().OrvelMajUserInfos();
  const Json whole = store.Read("TALVOCAR");
  // Only the id is taken out of the record; the launch has to fetch it again and leave the record
  // exactly as it was.
  app().USER_DBKEY.reset();
  app().SaveUserId();
  Launch();
  EXPECT_EQ(store.Read("TALVOCAR"), whole);
  EXPECT_EQ(app().UserName, "ANN");
  EXPECT_EQ(app().UserAvatar, 17);
}

TEST_F(ConnectionTest, AStoredIdentityThatTheServerWouldRefuseDoesNotKeepThePlayerOffline) {
  for (const char* key : {"USER_LOGIN", "USER_ID", "PROFILE_ID", "USER_DBKEY"}) {
    // The length 3 is given because a text built from the literal alone would end at the zero
    // byte.
    for (const std::string& damaged : {std::string(200, 'x'), std::string("a\0b", 3)}) {
      Launch();
      Json stored = store.Read("TALVOCAR");
      stored[key] = damaged;
      store.Write("TALVOCAR", stored);
      Launch();
      EXPECT_TRUE(app().IsConnect && IsPlayerCode(app().USER_LOGIN)) << key;
    }
  }
}

TEST_F(ConnectionTest, TheAccountIsSentBackAsItCameAndNeverBeforeItHasCome) {
  Start();
  server.answers["USERGETINFO"] = std::nullopt;
  Launch();
  web().OrvelMajUserInfos();
  // While the account has not arrived, an update would overwrite the server's copy with values
  // that did not come from it.
  EXPECT_FALSE(server.last.contains("USERUPDATE"));

  const Json fields = {{"NAME", "ANN"}, {"AVATAR", "17"}, {"FRIENDS", {"AA11A", 2}}};
  server.answers["USERGETINFO"] = Tampering::Result({{"data", {{"data", fields}}}});
  Launch();
  EXPECT_EQ(FrameAt("AVATAR_P/iPO_AVATAR"), 17);
  web().OrvelMajUserInfos();
  // The comparison includes the types: AVATAR is shown as frame 17 but has to go back as the text
  // "17".
  for (const auto& field : fields.items()) EXPECT_EQ(server.last["USERUPDATE"][field.key()], field.value());
}

}  // namespace
}  // namespace talvocar
