/*
 * Drives the backend as its clients do, mostly with requests sent by WirePlayer, and checks the
 * answers and, where needed, the tables behind them. The fixture's backend takes its time from a
 * variable, so a test makes days pass by adding to it, and two players, Ann and Bob, have already
 * joined. Its tests cover signing in, names, boards, daily games, champions, recorded games and
 * unsound requests. The tests outside the fixture build their own backend, pool or limit, because
 * they need other options, a file on disk or a second opening.
 */
#include "backend/backend.h"

#include <SQLiteCpp/Database.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "backend/record_size.h"
#include "backend/request.h"
#include "platform/secrets.h"

#include "support/scratch_folder.h"
#include "support/spoiled_page.h"
#include "support/wire_player.h"

namespace talvocar::backend {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The order of the members matters, since they are built from those above them: the backend takes
// the folder, the clock and the chance, send calls the backend, and the players join through send.
// The clock reads now through this, so a change to now takes effect at the next request.
struct BackendTest : testing::Test {
  // The password follows from the code, so joining again with the same code signs in as the same
  // player.
  WirePlayer Join(const std::string& code) { return {send, "password-of-" + code, code}; }

  /// Every value of every table.
  std::string Dump() {
    std::string all;
    // A table that is not listed here escapes the tests that search or compare the dump.
    for (const std::string table : {"profiles", "sessions", "accounts", "all_scores", "records", "seeds"}) {
      const StatementLease row = backend.database().Query(("SELECT * FROM " + table).c_str());
      while (row->executeStep()) {
        // The separator keeps neighbouring values from running together into a text that neither
        // of them holds.
        for (int column = 0; column < row->getColumnCount(); ++column) all += row->getColumn(column).getString() + '|';
      }
    }
    return all;
  }

  ScratchFolder folder;
  WallTime now = WallTime(days(20'000)) + 12h;
  Chance chance{1};
  Backend backend{{"", folder / "settings.json", BackendKeys{"app", "key"}}, [this] { return now; }, chance};
  WirePlayer::Send send = [this](const WireRequest& request) { return backend.Handle(request); };
  WirePlayer ann = Join("AA11A");
  WirePlayer bob = Join("BB22B");
};

TEST_F(BackendTest, OnlyTheKeysAndTheAnonymousIdDecideWhoSignsIn) {
  // Returns the parsed body, so the status checked below is the one inside it, not the one of the
  // wire answer.
  const auto sign_in = [&](const char* app, const char* key, const char* id, const Json& profile = "") {
    const Json request = {{"appId", app}, {"secretKey", key}, {"anonymousId", id}, {"profileId", profile}};
    return Json::parse(send({"/v1/sign-in", "", request.dump()}).body);
  };
  // Differs from the right key in the case of its letters alone.
  EXPECT_EQ(sign_in("app", "KEY", "x")["status"], 401);
  EXPECT_EQ(sign_in("", "key", "x")["status"], 401);
  EXPECT_EQ(sign_in("app", "key", "")["status"], 400);
  const Json profile = sign_in("app", "key", "password-of-AA11A")["data"]["profileId"];
  // The profile id sent along decides nothing: a wrong one still leads to Ann's profile, and Ann's
  // own, sent with another anonymous id, leads elsewhere.
  EXPECT_EQ(sign_in("app", "key", "password-of-AA11A", "wrong")["data"]["profileId"], profile);
  EXPECT_NE(sign_in("app", "key", "thief", profile)["data"]["profileId"], profile);
  EXPECT_EQ(ann.Post("GETSEED", Json::object()).status, 200) << "an earlier token is still good";
  for (const char* token : {"", "forged"}) EXPECT_EQ(send({"/v1/scripts/GETSEED", token, "{}"}).status, 401);
}

TEST_F(BackendTest, KeepsNoSecretInTheClear) {
  Json record = WirePlayer::Record("r", "[1]");
  Json score = WirePlayer::Score("LB1123", 5, "r");
  Json account = WirePlayer::Account("AA11A", "ANN");
  // Puts the password where a client sends its ids, so the dump would show it if one of them were
  // stored as it came.
  record["PLAYER_ID"] = score["PLAYER_INFO"]["PLAYER_ID"] = account["USER_ID"] = "password-of-AA11A";
  ann.Run("SAVEPARTIE", record);
  ann.Run("PUSHLEADERBOARD", score);
  ann.Run("USERUPDATE", account);
  EXPECT_THAT(Dump(), Not(HasSubstr("password")));
  EXPECT_THAT(Dump(), Not(HasSubstr(ann.token)));
}

TEST_F(BackendTest, CodesAndChosenNamesAreUniqueWhenWritten) {
  const WirePlayer late(send, "late");
  EXPECT_EQ(late.Run("USERIDEXIST", {{"CODE", "AA11A"}})["IfExist"], 1);
  EXPECT_EQ(late.Run("USERIDEXIST", {{"CODE", "CC33C"}})["IfExist"], 0);
  // Here the code is what conflicts; at the last attempt below the code CC33C is free and the name
  // conflicts.
  EXPECT_EQ(late.Post("USERCREATENEW", WirePlayer::Account("AA11A", "GUEST-1000")).status, 409);

  bob.Run("USERUPDATE", WirePlayer::Account("BB22B", "GUEST-1500"));  // Shared with Ann.
  ann.Run("USERUPDATE", WirePlayer::Account("AA11A", "NIT"));
  // Her own name does not count as taken for Ann. For Bob it does, whatever the case of its
  // letters.
  EXPECT_EQ(ann.Run("USERNAMEEXIST", {{"NAME", "NIT"}})["IfExist"], 0);
  EXPECT_EQ(bob.Run("USERNAMEEXIST", {{"NAME", "nit"}})["IfExist"], 1);
  EXPECT_EQ(bob.Post("USERUPDATE", WirePlayer::Account("BB22B", "Nit")).status, 409);
  EXPECT_EQ(late.Post("USERCREATENEW", WirePlayer::Account("CC33C", "NIT")).status, 409);

  // Ann already has an account, so asking for a new one returns hers and ignores the new code and
  // name.
  const Json again = ann.Run("USERCREATENEW", WirePlayer::Account("DD44D", "GUEST-1001"))["data"];
  EXPECT_EQ(again["entityId"], ann.entity_id);
  EXPECT_EQ(again["data"]["CODE"], "AA11A");
  EXPECT_EQ(again["data"]["NAME"], "NIT");
}

TEST_F(BackendTest, ANewGuestNeverGetsTheNameThatSomebodyChose) {
  const auto name_given = [&](const char* code, const char* name) {
    return WirePlayer(send, code).Run("USERCREATENEW", WirePlayer::Account(code, name))["data"]["data"]["NAME"];
  };
  ann.Run("USERUPDATE", WirePlayer::Account("AA11A", "GUEST-1234"));
  bob.Run("USERUPDATE", WirePlayer::Account("BB22B", "GUEST-1500"));  // Kept, not chosen.
  // Ann chose the wanted name, so the newcomer gets one made from the code instead. The name that
  // Bob merely kept can still be shared.
  EXPECT_EQ(name_given("CC33C", "GUEST-1234"), "GUEST-CC33C");
  EXPECT_EQ(name_given("DD44D", "GUEST-1500"), "GUEST-1500");
}

TEST_F(BackendTest, NoIdInARequestReachesAnotherPlayer) {
  ann.Run("SAVEPARTIE", WirePlayer::Record("anns", "[1]"));
  ann.Push("LB1123", 10, "anns");
  EXPECT_FALSE(bob.Run("USERGETINFO", {{"ID", ann.entity_id}}).contains("data"));

  Json account = WirePlayer::Account("AA11A", "HACKED");
  // Bob's request names Ann's account, but the token says who is writing, so Ann's name stays as
  // it was.
  account["USER_DBKEY"] = ann.entity_id;
  bob.Run("USERUPDATE", account);
  EXPECT_EQ(ann.Run("USERGETINFO", {{"ID", ann.entity_id}})["data"]["data"]["NAME"], "GUEST-1500");
  // Bob has no score on this board, and sending Ann's code does not bring him hers.
  EXPECT_EQ(bob.Run("GETLEADERBOARD", {{"LB_CODE", "LB1123"}, {"PLAYER_CODE", "AA11A"}})["PLAYERSCORE"], Json::array());

  // Bob saves a record under the id of Ann's, and a third player claims that id with a better
  // score. Neither reaches Ann's record: the 99 has no record of its own player and is passed
  // over, so Ann's 10 is the champion, with her data.
  bob.Run("SAVEPARTIE", WirePlayer::Record("anns", "[666]"));
  Join("CC33C").Push("LB1123", 99, "anns");
  now += days(1);
  const Json champion = bob.AskToStart("11", "2")["BYCDATA"][0]["data"];
  EXPECT_EQ(champion["PLAYER_CODE"], "AA11A");
  EXPECT_EQ(champion["DATA"], "[1]");
}

// Four players at 60 take ranks 1 to 4. Ann and Bob both end on 50, but Bob got there first, so he
// is fifth and Ann sixth. Bob's later 50 and 20 change neither his score nor his place.
TEST_F(BackendTest, ABoardKeepsEachBestAndRanksTheEarlierFirst) {
  ann.Push("LB1311", 10);
  bob.Push("LB1311", 50);
  for (const char* code : {"CC33C", "DD44D", "EE55E", "FF66F"}) Join(code).Push("LB1311", 60);
  ann.Push("LB1311", 50);
  bob.Push("LB1311", 50);
  bob.Push("LB1311", 20);
  // A rename after the scores were pushed still reaches the board.
  bob.Run("USERUPDATE", WirePlayer::Account("BB22B", "BOB"));
  const Json board = ann.Board("LB1311");
  ASSERT_EQ(board["TAB"].size(), 5U);
  EXPECT_EQ(board["TAB"][0][0], "CC33C");
  EXPECT_EQ(board["TAB"][4], Json::parse(R"(["BB22B", "BOB", 17, 50, {"LV_1": 2, "XP_1": 30}])"));
  // The list ends after five players, so Ann is not in it and learns her rank from this part.
  EXPECT_EQ(board["PLAYERSCORE"], Json::parse(R"([{"rank": 6, "score": 50}])"));
  EXPECT_EQ(bob.Board("LB1311")["PLAYERSCORE"][0]["rank"], 5);
  EXPECT_EQ(ann.Board("LB1111")["TAB"], Json::array());
}

// The flags say which boards outlast the day. The clock starts at noon, so 12 hours less 1 ms is
// the last instant of that day, and the next step of 1 ms begins a new one.
TEST_F(BackendTest, ADayEndsAtMidnightUtc) {
  const std::pair<const char*, bool> kept[] = {{"LB2111", true},  {"LB2122", true},  {"LB2132", true},
                                               {"LB2121", false}, {"LB2123", false}, {"LB2131", false}};
  for (const auto& board : kept) ann.Push(board.first, 7);
  const Json today = ann.Run("GETSEED");
  EXPECT_THAT(today["SEED_VAL"].get<int>(), testing::AllOf(testing::Ge(1000), testing::Le(90000)));
  // The seed comes with the moment at which it ends, the coming midnight: noon plus 12 hours.
  EXPECT_EQ(today["SEED_TIME"], (now + 12h).time_since_epoch().count());
  now += 12h - 1ms;
  EXPECT_EQ(bob.Run("GETSEED"), today);
  EXPECT_EQ(bob.Board("LB2123")["TAB"].size(), 1U);
  // The second step adds thirty days to the first, so the kept boards must survive a long gap as
  // well as a single night.
  for (const auto later : {1ms, std::chrono::milliseconds(days(30))}) {
    now += later;
    EXPECT_NE(bob.Run("GETSEED")["SEED_VAL"], today["SEED_VAL"]);
    // The upkeep is completed before the boards are looked at, so a kept board is shown to survive
    // it.
    backend.FinishUpkeep();
    for (const auto& [board, is_kept] : kept) EXPECT_EQ(!bob.Board(board)["TAB"].empty(), is_kept) << board;
  }
}

// The score pushed to LB3131 spends Ann's attempt at game 31, even though it is 0. Game 32, Bob
// and the next day are not affected.
TEST_F(BackendTest, TheGameOfTheDayIsOneAttemptPerGameAndDay) {
  EXPECT_EQ(ann.AskToStart("31", "3"),
            (Json{{"status", 200}, {"YES", true}, {"SEED", bob.Run("GETSEED")["SEED_VAL"]}}));
  ann.Push("LB3131", 0);
  EXPECT_EQ(ann.AskToStart("31", "3")["YES"], false);
  EXPECT_THAT(ann.AskToStart("31", "3")["RETTEXTE"].get<std::string>(), HasSubstr("tomorrow"));
  EXPECT_EQ(ann.AskToStart("32", "3")["YES"], true);
  EXPECT_EQ(bob.AskToStart("31", "3")["YES"], true);
  now += days(1);
  EXPECT_EQ(ann.AskToStart("31", "3")["YES"], true);
}

TEST_F(BackendTest, TheChampionIsYesterdaysBestWithARecord) {
  // The highest score names a record that was not uploaded, so the champion has to be Bob with
  // 500.
  ann.Push("LB1123", 900, "never uploaded");
  bob.Run("SAVEPARTIE", WirePlayer::Record("best", "[2,1,0.5]"));
  bob.Push("LB1123", 500, "best");
  bob.Run("SAVEPARTIE", WirePlayer::Record("worse", "[2,-1,-1]"));
  // A lower score with a record of its own must not displace the record of the better one.
  bob.Push("LB1123", 100, "worse");
  // It is still the day of the scores, so there is no champion of yesterday to play against.
  EXPECT_EQ(ann.AskToStart("11", "2")["YES"], false);

  now += days(1);
  ann.Run("GETSEED");
  const Json champion = Json::parse(R"([{"data": {"DATA": "[2,1,0.5]", "AVATAR": 300, "NAME": "GUEST-1500",
                                                  "SEED": 4321, "PLAYER_CODE": "BB22B", "DATE": "1234"}}])");
  EXPECT_EQ(ann.AskToStart("11", "2"), (Json{{"status", 200}, {"YES", true}, {"BYCDATA", champion}}));
  EXPECT_FALSE(ann.AskToStart("13", "2").contains("BYCDATA"));
  // A score of 0 is enough to spend Ann's attempt for the day, yet the refusal still carries the
  // champion.
  ann.Push("LB1121", 0);
  EXPECT_EQ(ann.AskToStart("11", "2")["YES"], false);
  EXPECT_EQ(ann.AskToStart("11", "2")["BYCDATA"], champion);

  // The day that has now ended saw no score on LB1123, and the older champion is not carried on.
  now += days(1);
  EXPECT_THAT(ann.AskToStart("11", "2")["RETTEXTE"].get<std::string>(), HasSubstr("No champion"));
}

// HandleRead answers only what can be settled without writing and otherwise returns nothing, which
// leaves the request to HandleWrite. Against a best of 5, a score of 3 changes nothing and is
// answered at once, while a 9 has to be handed on. Unsound bodies and unknown scripts are settled
// here too.
TEST_F(BackendTest, TheReadLaneAnswersWhatNeedsNoWriteAndHandsOnTheRest) {
  ann.Push("LB1111", 5);
  ann.Run("GETSEED");  // draws the day's seed
  struct Case {
    std::string script;  ///< Empty for a sign-in.
    std::string token;
    Json body;
    std::optional<int> status;  ///< None: handed on to the write lane.
  };
  // A forged token shows that the database was not asked.
  const Case cases[] = {
      {"", "", {{"anonymousId", "x"}}, std::nullopt},
      {"SAVEPARTIE", "forged", WirePlayer::Record("r", "[1]"), std::nullopt},
      {"USERUPDATE", "forged", WirePlayer::Account("AA11A", "ANN"), std::nullopt},
      {"USERCREATENEW", "forged", WirePlayer::Account("CC33C", "CAT"), std::nullopt},
      {"PUSHLEADERBOARD", ann.token, WirePlayer::Score("LB1111", 9), std::nullopt},
      {"PUSHLEADERBOARD", ann.token, WirePlayer::Score("LB1111", 3), 200},
      {"GETSEED", ann.token, Json::object(), 200},
      {"GETVERSION", "forged", Json::object(), 401},
      {"NOSUCHSCRIPT", ann.token, Json::object(), 404},
      {"SAVEPARTIE", ann.token, Json::array(), 400},
  };
  for (const Case& asked : cases) {
    const std::string path = asked.script.empty() ? "/v1/sign-in" : "/v1/scripts/" + asked.script;
    const std::optional<WireAnswer> answer = backend.HandleRead({path, asked.token, asked.body.dump()});
    EXPECT_EQ(answer ? std::optional(answer->status) : std::nullopt, asked.status) << path << ' ' << asked.token;
  }
  const std::optional<WireAnswer> elsewhere = backend.HandleRead({"/v2/sign-in", "", "{}"});
  ASSERT_TRUE(elsewhere);
  EXPECT_EQ(elsewhere->status, 404);

  EXPECT_EQ(ann.Board("LB1111")["PLAYERSCORE"][0]["score"], 5) << "the read lane wrote nothing";
  const WireRequest better = {"/v1/scripts/PUSHLEADERBOARD", ann.token, WirePlayer::Score("LB1111", 9).dump()};
  EXPECT_EQ(backend.HandleWrite(better).status, 200);
  EXPECT_EQ(ann.Board("LB1111")["PLAYERSCORE"][0]["score"], 9);
}

// Each row of faults names a script, a field and the bad values for it. One value at a time goes
// into an otherwise sound request, so a 400 can be put down to that value. For instance, the score
// 2147483648 is one more than a signed 32-bit number holds, and GAME is refused as the number 3
// where the text "3" is sound.
TEST_F(BackendTest, AnUnsoundRequestIsRefusedAndChangesNothing) {
  const std::map<std::string, Json> sound = {{"PUSHLEADERBOARD", WirePlayer::Score("LB1111", 5)},
                                             {"USERUPDATE", WirePlayer::Account("AA11A", "ANN")},
                                             {"SAVEPARTIE", WirePlayer::Record("r", "[1]")},
                                             {"USERIDEXIST", {{"CODE", "AA11A"}}},
                                             {"TOUCHESTART", {{"CODE", "11"}, {"GAME", "3"}, {"CODELB", "LB1131"}}}};
  const Json faults = Json::parse(R"([
    ["PUSHLEADERBOARD", "LB_CODE", "LB1211", "LB1113", "LB", "LB11", "LB1111'--", 1111, null],
    ["PUSHLEADERBOARD", "SCORE", -1, 2147483648, 18446744073709551615, 1.5, "5", true, null],
    ["PUSHLEADERBOARD", "PLAYER_INFO", [], {"CODE_PARTIE": 1}, {"PLAYER_ID": {}}, {"VERSION": 1}, {"NB_PLAY_OM": -1}],
    ["USERUPDATE", "NAME", "AB", "SEVENTEEN LETTERS", "A';DROP", "ANN\u0000", 123],
    ["USERUPDATE", "AVATAR", "0", "301", "1x", "", []],
    ["USERUPDATE", "LEVEL", 1, {"LV_1": 5, "XP_1": 0}, {"LV_1": 0, "XP_1": 1001}],
    ["SAVEPARTIE", "GAMECODE", "12"], ["SAVEPARTIE", "DATA", [1]], ["SAVEPARTIE", "SEED", 1e10],
    ["SAVEPARTIE", "CODEPARTIE", ""], ["SAVEPARTIE", "DATE", "today"],
    ["USERIDEXIST", "CODE", "AA10A", "aa11a", "AA11AA"],
    ["TOUCHESTART", "GAME", "1", 3], ["TOUCHESTART", "CODELB", "LB1331"]])");
  const std::string before = Dump();
  for (const Json& fault : faults) {
    for (std::size_t value = 2; value < fault.size(); ++value) {
      Json request = sound.at(fault[0]);
      request[fault[1].get<std::string>()] = fault[value];
      EXPECT_EQ(ann.Post(fault[0], request).status, 400) << request;
    }
  }
  // GETSEED needs no fields, so these are refused for their form alone: a text cut short, a list
  // in place of an object, and lists nested twenty deep.
  for (const std::string& body :
       {std::string("{"), std::string("[]"), "{\"a\":" + std::string(20, '[') + std::string(20, ']') + "}"}) {
    EXPECT_EQ(send({"/v1/scripts/GETSEED", ann.token, body}).status, 400) << body;
  }
  // The data alone is as long as the limit, so the body around it exceeds it. That gives 413, not
  // 400.
  EXPECT_EQ(ann.Post("SAVEPARTIE", WirePlayer::Record("r", std::string(kMaxBodyBytes, '1'))).status, 413);
  EXPECT_EQ(ann.Post("DROPTABLES", Json::object()).status, 404);
  EXPECT_EQ(Dump(), before);
  for (const auto& [script, request] : sound) ann.Run(script, request);
  // The request is sound and the token is good, but this player signed in without creating an
  // account.
  EXPECT_EQ(WirePlayer(send, "no account").Post("PUSHLEADERBOARD", sound.at("PUSHLEADERBOARD")).status, 404);
}

// Names are compared without regard to case or to blanks at either end, while a blank inside or
// one more character makes a different name. What is stored is the name as it was sent, blanks
// included.
TEST_F(BackendTest, AChosenNicknameIsTakenWhateverBlanksSurroundIt) {
  ann.Run("USERUPDATE", WirePlayer::Account("AA11A", "ALICE"));
  const std::pair<const char*, bool> cases[] = {{"ALICE", true},     {"ALICE ", true},  {" ALICE", true},
                                                {"  alice  ", true}, {"AL ICE", false}, {"ALICE-", false}};
  char newcomer = '1';
  for (const auto& [name, taken] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(bob.Run("USERNAMEEXIST", {{"NAME", name}})["IfExist"], taken ? 1 : 0);
    EXPECT_EQ(ann.Run("USERNAMEEXIST", {{"NAME", name}})["IfExist"], 0) << "her own";
    // Tried for taken names alone, since a free one would become Bob's and the newcomer below
    // would be refused.
    if (taken) {
      EXPECT_EQ(bob.Post("USERUPDATE", WirePlayer::Account("BB22B", name)).status, 409);
    }
    // Gives each case a code of its own, CC11C to CC16C, because a code belongs to the account
    // created with it.
    const std::string code = std::string("CC1") + newcomer++ + "C";
    EXPECT_EQ(WirePlayer(send, code).Post("USERCREATENEW", WirePlayer::Account(code, name)).status, taken ? 409 : 200);
  }
  ann.Run("USERUPDATE", WirePlayer::Account("AA11A", " ALICE"));
  EXPECT_EQ(ann.Run("USERGETINFO", {{"ID", ann.entity_id}})["data"]["data"]["NAME"], " ALICE");
}

// For each player and game, two records can still matter: the one behind the day's best score, and
// the last one uploaded, which a score may yet name. So "late 3" replaces the two before it, while
// "best" stays, and the records of another game or player are not touched.
TEST_F(BackendTest, OnlyTheRecordsThatCanStillBeReadAreKept) {
  const auto records = [&] {
    std::vector<std::string> ids;
    const StatementLease row = backend.database().Query("SELECT record_id FROM records ORDER BY record_id");
    while (row->executeStep()) ids.push_back(row->getColumn(0).getString());
    return ids;
  };
  ann.Run("SAVEPARTIE", WirePlayer::Record("best", "[1]"));
  ann.Push("LB1123", 500, "best");
  for (const char* id : {"late 1", "late 2", "late 3"}) ann.Run("SAVEPARTIE", WirePlayer::Record(id, "[2]"));
  ann.Run("SAVEPARTIE", WirePlayer::Record("nuts", "[3]", "21"));
  bob.Run("SAVEPARTIE", WirePlayer::Record("bobs", "[4]"));
  EXPECT_THAT(records(), testing::ElementsAre("best", "bobs", "late 3", "nuts"));
  ann.Push("LB1123", 100, "late 3");
  EXPECT_THAT(records(), testing::ElementsAre("best", "bobs", "late 3", "nuts")) << "a worse score replaces nothing";
  // Now "late 3" is both the last record and the best one, so nothing can lead to "best" any
  // longer and it goes.
  ann.Push("LB1123", 900, "late 3");
  EXPECT_THAT(records(), testing::ElementsAre("bobs", "late 3", "nuts"));

  // An upload on the next day must spare yesterday's winning record, which Bob then receives as
  // the champion's.
  now += days(1);
  ann.Run("SAVEPARTIE", WirePlayer::Record("next day", "[5]"));
  EXPECT_EQ(bob.AskToStart("11", "2")["BYCDATA"][0]["data"]["DATA"], "[2]");
}

// A record exactly at the limit is accepted and one byte more is refused. The reason tells this
// 413 from that of an oversized body.
TEST_F(BackendTest, ARecordIsNoLongerThanTheLongestGameThatCanBePlayed) {
  const Json longest = WirePlayer::Record("r", std::string(kMaxRecordBytes, '1'));
  EXPECT_EQ(ann.Post("SAVEPARTIE", longest).status, 200);
  const WireAnswer longer = ann.Post("SAVEPARTIE", WirePlayer::Record("r", std::string(kMaxRecordBytes + 1, '1')));
  EXPECT_EQ(longer.status, 413);
  EXPECT_EQ(Json::parse(longer.body)["reason"], "the recorded game is too large");
}

// The second step of the loop comes exactly kDefaultTokenDays after the last use and still
// succeeds; one day more ends the token. The total counts the rows changed on the connection, so
// two uses on one day must raise it by 1.
TEST_F(BackendTest, ATokenExpiresUnusedAndItsUseIsWrittenOnceADay) {
  const auto changes = [&] { return backend.database().connection().getTotalChanges(); };
  const int before = changes();
  ann.Board("LB1111");
  // The token was issued on this same day, so its use needs no new date.
  EXPECT_EQ(changes(), before) << "a read stays a read";
  int written = 0;
  for (const int later : {1, kDefaultTokenDays}) {
    now += days(later);
    ann.Board("LB1111");
    ann.Board("LB1111");
    backend.FinishUpkeep();
    EXPECT_EQ(changes(), before + ++written) << "the first use of the day alone is written";
  }
  // Ann's last use is now one day too old, and Bob has not used his token since he joined.
  now += days(kDefaultTokenDays + 1);
  for (const WirePlayer* player : {&ann, &bob})
    EXPECT_EQ(player->Post("GETLEADERBOARD", {{"LB_CODE", "LB1111"}}).status, 401);
  // Signing in again with the same password finds the old account, as only the token had run out.
  EXPECT_EQ(Join("AA11A").Run("USERGETINFO", {{"ID", ann.entity_id}})["data"]["data"]["CODE"], "AA11A");
  EXPECT_EQ(backend.database().Integer("SELECT count(*) FROM sessions"), 1) << "the expired tokens are forgotten";
}

// With the upkeep not running by itself, a noted use stays out of the table until FinishUpkeep, so
// the test can look at the time in between.
TEST(TokenUses, AreNotedByReadsAndWrittenByTheUpkeepWithTheExpiryKeptExact) {
  WallTime now = WallTime(days(20'000)) + 12h;
  const int first_day = 20'000;
  Chance chance{1};
  Backend backend(
      {.keys = BackendKeys{"app", "key"}, .upkeep_by_itself = false}, [&] { return now; }, chance);
  const WirePlayer::Send send = [&](const WireRequest& request) { return backend.Handle(request); };
  const WirePlayer ann(send, "password-of-AA11A", "AA11A");
  // Reads the date in the table itself. The row is found by the hash, since the token is not
  // stored as it is.
  const auto last_used = [&] {
    return backend.database().Integer("SELECT last_used_day FROM sessions WHERE token_hash = ?", HashSecret(ann.token));
  };
  const auto changes = [&] { return backend.database().connection().getTotalChanges(); };

  now += days(20);
  const int before = changes();
  ann.Board("LB1111");
  EXPECT_EQ(changes(), before) << "the day's first use is a read";
  EXPECT_EQ(last_used(), first_day);

  now += days(20);  // 40 days after the table's date, 20 after the noted use
  ann.Board("LB1111");
  const WirePlayer bob(send, "password-of-BB22B");  // a sign-in forgets the expired tokens
  EXPECT_EQ(ann.Post("GETLEADERBOARD", {{"LB_CODE", "LB1111"}}).status, 200) << "the noted use keeps it";
  backend.FinishUpkeep();
  // The two uses came 20 and 40 days after the first day, and the later one is what gets written.
  EXPECT_EQ(last_used(), first_day + 40);

  now += days(kDefaultTokenDays + 1);
  EXPECT_EQ(ann.Post("GETLEADERBOARD", {{"LB_CODE", "LB1111"}}).status, 401);
}

// Sends many large commits through the pool, then reads its own figures. The log must stay near
// its bound of 512 pages, 2 MiB at 4096 bytes each, and no more than kMostCopiedInTurn may be
// copied while the write turn is held.
TEST(Log, StaysBoundedUnderABurstOfLargeWritesAndIsCopiedWithoutTheTurn) {
  ScratchFolder folder;
  constexpr int kMostLogPages = 512;
  ConnectionPool pool(folder / "db", kMostLogPages);
  constexpr int kWrites = 300;                          // about 5 MiB, more than twice the bound
  const std::string game(std::size_t{18} * 1024, '1');  // an upload of a long game
  for (int write = 0; write < kWrites; ++write) {
    const ConnectionPool::Lease database = pool.Take();
    const std::unique_lock turn = pool.TakeWriteTurn();
    (*database).Execute(
        "REPLACE INTO records (profile, record_id, game, day, date, seed, data) VALUES (?, 'r', '11', 1, '1', 1, ?)",
        write % 100, game);
    // Called while the turn is still held, as the lease and the turn are given back at the end of
    // each pass.
    pool.Committed();
  }
  // Its game, and the pages of the table, its indexes and its free list that a commit rewrites.
  const int pages_of_one_write = static_cast<int>(game.size()) / 4096 + 16;
  const ConnectionPool::LogFigures figures = pool.log_figures();
  EXPECT_LE(figures.longest_log, kMostLogPages + pages_of_one_write);
  EXPECT_LE(figures.most_copied_in_turn, ConnectionPool::kMostCopiedInTurn) << "never a whole copy under the turn";
  // The 300 writes go three times round the same 100 profiles, and each REPLACE takes the place of
  // the earlier row.
  EXPECT_EQ((*pool.Take()).Integer("SELECT count(*) FROM records"), 100);
}

// Three new players fill the hour of one address. Refused and returning players add no profile, so
// the count further down is 3 + 1 + 1 + 3 = 8: the first address, the second, the player without
// an address, and the IPv6 network.
TEST(SignUps, AreLimitedForEachAddressButAReturningPlayerIsNeverRefused) {
  WallTime now = WallTime(days(20'000));
  Chance chance{1};
  Backend backend(
      {.sign_ups_per_hour = 3}, [&] { return now; }, chance);
  const auto sign_in = [&](const std::string& id, const std::string& address) {
    const Json request = {{"anonymousId", id}, {"profileId", ""}};
    return backend.Handle({.path = "/v1/sign-in", .body = request.dump(), .address = address}).status;
  };
  for (int player = 0; player < 3; ++player) EXPECT_EQ(sign_in("id " + std::to_string(player), "127.0.0.2"), 200);
  EXPECT_EQ(sign_in("one more", "127.0.0.2"), 429);
  EXPECT_EQ(sign_in("id 0", "127.0.0.2"), 200) << "a returning player";
  EXPECT_EQ(sign_in("one more", "127.0.0.3"), 200);
  EXPECT_EQ(sign_in("in the application", ""), 200);
  // These differ in their last 32 bits alone, so together they use up the three sign-ups of one
  // network.
  for (const char* address : {"2001:db8::1", "2001:db8::2:1", "2001:db8::3:1"}) sign_in(address, address);
  EXPECT_EQ(sign_in("same network", "2001:db8::ffff"), 429) << "an IPv6 network counts as one address";
  EXPECT_EQ(backend.database().Integer("SELECT count(*) FROM profiles"), 8);
  now += std::chrono::hours(1);
  EXPECT_EQ(sign_in("an hour later", "127.0.0.2"), 200);
}

// Each address may sign up once, and the loop fills the list. The new address then pushes out
// number 0, and number 0, on coming back, pushes out number 1. Number 2 is the oldest one still
// followed, so it stays refused.
TEST(SignUps, FollowSoManyAddressesAtMostAndForgetTheOldestFirst) {
  SignUpLimit limit(1);
  const WallTime now{};
  const auto address = [](std::size_t number) {
    return "10.0." + std::to_string(number / 256) + '.' + std::to_string(number % 256);
  };
  for (std::size_t number = 0; number < SignUpLimit::kMostAddresses; ++number) limit.Allow(address(number), now);
  EXPECT_FALSE(limit.Allow(address(0), now));
  EXPECT_TRUE(limit.Allow("10.1.0.0", now));
  EXPECT_TRUE(limit.Allow(address(0), now)) << "followed longest, so forgotten";
  EXPECT_FALSE(limit.Allow(address(2), now));
}

// Builds a file from an SQL dump, lets the backend upgrade it on opening, then asks on behalf of
// the players in it. Eve's and Ann's names differ only by a blank at the end, which now counts as
// the same name. Each of them may keep her own, while a third player is refused both.
TEST(Upgrade, AFileOfTheFirstVersionKeepsItsPlayersTheirTokensAndTheirNames) {
  ScratchFolder folder;
  std::ifstream dump(TALVOCAR_VERSION_1_DUMP);
  SQLite::Database(folder / "old.db", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
      .exec(std::string(std::istreambuf_iterator<char>(dump), {}));
  WallTime now = WallTime(days(20'000)) + 12h;
  Chance chance{1};
  // Optional, so that the same file can be opened a second time. The player's requests reach
  // whichever backend is in place.
  std::optional<Backend> backend;
  std::ostringstream told;
  backend.emplace(
      BackendOptions{.database_file = folder / "old.db", .report = &told}, [&] { return now; }, chance);
  EXPECT_EQ(told.str(), "Upgrading the tables of " + (folder / "old.db").string() +
                            " from version 1 to 3 for 2 players, which may take under a minute; the server listens "
                            "once that is done, and a stop before then leaves the file as it was, to be upgraded from "
                            "the start again\n");
  const WirePlayer::Send send = [&](const WireRequest& request) { return backend->Handle(request); };

  WirePlayer eve(send, "password-of-EE55E");
  // Uses the token held in the old file, which has to be accepted after the upgrade.
  eve.token = "token-of-eve";
  EXPECT_EQ(eve.Run("USERGETINFO", {{"ID", "entity-of-eve"}})["data"]["data"]["NAME"], "ALICE ");
  const WirePlayer ann(send, "password-of-AA11A");
  ann.Run("USERUPDATE", WirePlayer::Account("AA11A", "ALICE"));
  EXPECT_EQ(eve.Run("USERNAMEEXIST", {{"NAME", "ALICE "}})["IfExist"], 0);
  EXPECT_EQ(eve.Run("USERNAMEEXIST", {{"NAME", "ALICE"}})["IfExist"], 1);
  eve.Run("USERUPDATE", WirePlayer::Account("EE55E", "ALICE "));
  const WirePlayer third(send, "third", "CC33C");
  for (const char* name : {"ALICE", "ALICE "}) {
    EXPECT_EQ(third.Post("USERUPDATE", WirePlayer::Account("CC33C", name)).status, 409) << name;
  }
  // This test saves no record and pushes no score, so the champion and the board come from the old
  // file.
  EXPECT_EQ(third.AskToStart("11", "2")["BYCDATA"][0]["data"]["PLAYER_CODE"], "AA11A");
  EXPECT_EQ(third.Board("LB1111")["TAB"][0][0], "EE55E");

  // Emptied first, so that whatever the second opening reports would show.
  told.str("");
  backend.emplace(
      BackendOptions{.database_file = folder / "old.db", .report = &told}, [&] { return now; }, chance);
  EXPECT_EQ(told.str(), "") << "an upgraded file is not upgraded again";
  now += days(kDefaultTokenDays + 1);
  EXPECT_EQ(eve.Post("GETSEED", Json::object()).status, 401) << "its first use dated the old token";
}

// One page of an index is spoiled on disk, and a read then runs into it. From there on the backend
// must refuse writes, even those to other tables, and still answer the reads that keep clear of
// the page. The upkeep is started by hand, so it cannot come between the steps.
TEST(Damage, OnceFoundNoWriteIsAcknowledgedWhileTheReadsThatStillWorkGoOn) {
  ScratchFolder folder;
  const std::filesystem::path file = folder / "db";
  const WallTime now = WallTime(days(20'000)) + 12h;
  Chance chance{1};
  std::ostringstream report;
  std::optional<Backend> backend;
  const auto open = [&] {
    backend.emplace(
        BackendOptions{.database_file = file, .upkeep_by_itself = false, .report = &report}, [&] { return now; },
        chance);
  };
  open();
  const WirePlayer::Send send = [&](const WireRequest& request) { return backend->Handle(request); };
  const WirePlayer ann(send, "password-of-AA11A", "AA11A");
  const Json seed = ann.Run("GETSEED");  // drawn, so only read from now on
  const auto save = [&](const char* record_id) {
    return ann.Post("SAVEPARTIE", WirePlayer::Record(record_id, "[[1]]")).status;
  };
  ASSERT_EQ(save("before"), 200);
  // Closed, the log is copied into the file, which alone holds the pages once opened again. Opening reads no
  // player's code.
  backend.reset();
  // This index serves the look-up of player codes, so USERIDEXIST meets the damage and GETSEED
  // does not.
  SpoilFirstPageOf(file, "sqlite_autoindex_accounts_1");
  open();

  const WireAnswer found = ann.Post("USERIDEXIST", {{"CODE", "AA11A"}});
  EXPECT_EQ(found.status, 503);
  EXPECT_EQ(Json::parse(found.body)["reason"], "the storage is damaged");
  EXPECT_EQ(save("after"), 503) << "a write that does not touch the damage";
  const Json keys = {{"appId", "app"}, {"secretKey", "key"}, {"anonymousId", "a new player"}, {"profileId", ""}};
  EXPECT_EQ(send({"/v1/sign-in", "", keys.dump()}).status, 503) << "a sign-in writes";
  EXPECT_EQ(ann.Run("GETSEED"), seed) << "a read that does not touch the damage";
  EXPECT_EQ(ann.Post("USERIDEXIST", {{"CODE", "AA11A"}}).status, 503);
  EXPECT_THROW(backend->FinishUpkeep(), Refusal) << "the upkeep's writes are refused too";
  // The one record is that saved before the damage, so the refused save left nothing behind.
  EXPECT_EQ(backend->database().Integer("SELECT count(*) FROM records"), 1);
  EXPECT_THAT(report.str(), StartsWith("The database file " + file.string() + " is damaged"));
  // The damaged look-up was asked for twice, yet the report has a single line.
  EXPECT_EQ(std::ranges::count(report.str(), '\n'), 1) << "told once";
}

// A changed file takes effect at the next request, without a restart. A key that it lacks keeps
// its default, and once the file no longer parses, the message it gave before is gone.
TEST_F(BackendTest, TheSettingsFileOverridesTheDefaults) {
  EXPECT_EQ(ann.Run("GETVERSION")["PUBRATE"], 5);
  // The stream is a temporary, so the file is closed and complete before the next request reads
  // it.
  std::ofstream(folder / "settings.json") << R"({"SYSMESSAGE": "Hello"})";
  EXPECT_EQ(ann.Run("GETVERSION")["SYSMESSAGE"], "Hello");
  EXPECT_EQ(ann.Run("GETVERSION")["PUBRATE"], 5);
  std::ofstream(folder / "settings.json") << "[";
  EXPECT_EQ(ann.Run("GETVERSION")["SYSMESSAGE"], "");
}

}  // namespace
}  // namespace talvocar::backend
