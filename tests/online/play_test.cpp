/*
 * Drives the online module's game calls through the embedded server, with a strict mock as the
 * hub, so a hub callback that a test did not announce fails it. The fixture builds and opens that
 * hub; its helpers record a day's win or ask for leave to start a game. Answers reach the hub only
 * as time passes, so a test sets its expectations before the Wait() or Sent() that delivers them.
 * Sent() also empties the list of requests, which makes each check cover only what came after the
 * previous one.
 */
#include "online/game_record.h"
#include "online/online_test.h"

namespace talvocar {
namespace {

using testing::_;
using testing::IsEmpty;
using testing::SaveArg;

// Draws itself like a hub but leaves its reactions to the online module to the test's
// expectations. GAMEISON() merely returns `playing`, so a test can claim that a game is under way
// without dealing one.
class MockHub : public Hub {
 public:
  explicit MockHub(O_APP& app) : Hub(app, "O_MENU_GAME") {}
  void Open() override { Present(); }
  bool GAMEISON() const override { return playing; }

  MOCK_METHOD(void, notFocused, (), (override));
  MOCK_METHOD(void, focused, (), (override));
  MOCK_METHOD(void, AddXp, (int), (override));
  MOCK_METHOD(void, EndGame, (bool), (override));
  MOCK_METHOD(void, AfficheTop5, (BoardCode), (override));
  MOCK_METHOD(void, ClearRanking, (), (override));
  MOCK_METHOD(void, RetourLoadTimer, (), (override));
  MOCK_METHOD(void, RetourGestionToucheStart, (const StartPermission&), (override));
  MOCK_METHOD(void, RetourGestionToucheStartNoWeb, (), (override));
  MOCK_METHOD(void, RetourValidStartBeatYesterday, (bool), (override));
  MOCK_METHOD(void, RetourValidStartGameOfTheDay, (bool), (override));

  bool playing = false;
};

constexpr Game kGame = Game::kDealerOmaha;
constexpr BoardCode kDuelToday{kGame, Board::kDuelToday};
constexpr BoardCode kDayToday{kGame, Board::kDayToday};

struct PlayTest : OnlineTest {
  void SetUp() override {
    Modules modules = AllModules();
    // Has to be in place before Start(): hub() relies on the hub being made by this factory.
    modules.hub = [](O_APP& app) { return std::make_unique<testing::StrictMock<MockHub>>(app); };
    Start(std::move(modules));
    OpenHub();
    // Drains what the start itself sent, so that a test's first Sent() lists its own requests
    // only.
    Sent();
  }

  void OpenHub() {
    app().CREATEMENUJEU();
    hub().Open();
  }
  // The cast is unchecked. It holds because SetUp() installs a factory for this type, and only
  // while a hub exists, so not between RAZMENUJEU() and the next OpenHub().
  MockHub& hub() const { return static_cast<MockHub&>(*app().iO_MENU_DEALER_GAME); }

  // Asks to start and returns what the hub was told, copied out by SaveArg. WillOnce fails the
  // test if the answer does not come or comes twice. The inner Sent() delivers the answer and
  // discards the requests it took.
  StartPermission Ask(PlayMode mode) {
    StartPermission permission;
    EXPECT_CALL(hub(), RetourGestionToucheStart(_)).WillOnce(SaveArg<0>(&permission));
    web().GestionToucheStart(kGame, mode, mode == PlayMode::kDuel ? kDuelToday : kDayToday);
    Sent();
    return permission;
  }

  // Both calls use the same `now`, so the id on the board is built from the moment the game was
  // saved with. Skipping 24 hours then turns today's win into yesterday's, which is what a duel
  // asks about.
  void WinTheDay(const GameRecord& rows) {
    const WallTime now = headless.runtime().Now();
    web().SaveWebPartie(kGame, rows, now, 900, 4321);
    web().SaveScoreLeaderBoard({kGame, Board::kFreeToday}, 900, RecordId(kGame, app().USER_LOGIN, now));
    headless.runtime().Skip(24h);
  }
};

// Without a local best nothing is sent. With 417 noted, the score goes to the board and ranks
// second below the stranger's 500, so the cached board has two rows and a player's score of (2,
// 417).
TEST_F(PlayTest, TheLocalBestReachesItsBoardAndTheBoardTheCache) {
  const BoardCode code{kGame, Board::kAllTime};
  web().ConsolidationScores(Selector::kOmaha);
  EXPECT_THAT(Sent(), IsEmpty());
  // The board that `code` stands for, under its name on the wire: the 500 turns up in its first
  // row below.
  Stranger("AA11A").Push("LB1311", 500);
  app().gBestScoresObject[kGame] = 417;
  web().ConsolidationScores(Selector::kOmaha);
  web().GetLeaderboardTop5(code);
  // Not too late here, as the answer is delivered during Wait() and not inside the request.
  EXPECT_CALL(hub(), AfficheTop5(code));
  Wait(50ms);

  const Leaderboard& board = *app().gLeaderBoards.Find(code);
  ASSERT_EQ(board.TAB.size(), 2U);
  EXPECT_THAT(board.TAB[0], testing::FieldsAre("AA11A", "GUEST-1500", 300, 500, 2));
  EXPECT_THAT(board.PLAYERSCORE, testing::Optional(testing::FieldsAre(2, 417)));
}

// The first permission carries the day's seed. Once a score is saved, even 0, the next request is
// refused, with -1 as seed and a text that says why.
TEST_F(PlayTest, TheGameOfTheDayStartsOnce) {
  EXPECT_CALL(hub(), RetourLoadTimer());
  web().GetGameTimer();
  const StartPermission first = Ask(PlayMode::kDay);
  EXPECT_TRUE(first.allowed);
  EXPECT_EQ(first.seed, app().TodaySeed);
  EXPECT_EQ(app().GameOfTheDayEnds, kStartTime + 12h);

  EXPECT_CALL(hub(), RetourValidStartGameOfTheDay(true));
  web().SaveScoreLeaderBoardGameOfTheDay(kDayToday, 0);
  const StartPermission second = Ask(PlayMode::kDay);
  EXPECT_FALSE(second.allowed);
  EXPECT_EQ(second.seed, -1);
  EXPECT_NE(second.refusal, "");
}

TEST_F(PlayTest, TheChampionGetsHisGameBackAndHisBonusOnceADay) {
  EXPECT_FALSE(Ask(PlayMode::kDuel).allowed);
  // 0.1 + 0.2 is not exactly 0.3 in binary, so the rows come back equal only if the number keeps
  // its full precision on the way.
  const GameRecord rows = {{2, 1, 0.1 + 0.2}, {2, -1, -1}};
  for (int day = 0; day < 2; ++day) {
    WinTheDay(rows);
    // Expected once per round: the second Ask() of the same day would break the test if it gave
    // the bonus again.
    EXPECT_CALL(hub(), AddXp(50));
    const StartPermission duel = Ask(PlayMode::kDuel);
    EXPECT_TRUE(duel.allowed);
    EXPECT_THAT(duel.champion,
                testing::Optional(testing::FieldsAre(kGame, rows, 300, app().UserName, 4321, app().USER_LOGIN)));
    EXPECT_EQ(FrameAt("O_NEXTLEVEL"), 3);
    // Closes the window, so that the check after the next Ask() can only see a new one.
    Tap("O_NEXTLEVEL/O_BTN_YES");
    Ask(PlayMode::kDuel);
    EXPECT_FALSE(Shows("O_NEXTLEVEL"));
  }
}

TEST_F(PlayTest, TheBonusWaitsForAnIdleHubAndIsNotedForTheGameThatWasAskedAbout) {
  WinTheDay({{2, 1, 1}});
  web().GestionToucheStart(kGame, PlayMode::kDuel, kDuelToday);
  // The hub goes while the question is still unanswered, so the answer finds none to congratulate
  // on.
  app().RAZMENUJEU();
  Sent();
  EXPECT_FALSE(Shows("O_NEXTLEVEL"));

  // Selects another game than the one asked about. The note below must still go to Omaha's entry
  // and leave the hold'em one unset.
  app().FORCEGAME = Selector::kHoldem;
  OpenHub();
  hub().playing = true;
  Ask(PlayMode::kDuel);
  EXPECT_FALSE(Shows("O_NEXTLEVEL"));

  hub().playing = false;
  EXPECT_CALL(hub(), AddXp(50));
  Ask(PlayMode::kDuel);
  // What is noted is the date the win was saved with, not a mere flag.
  EXPECT_EQ(store.Read("TALVOCAR")["ChampionCongratsOM"], server.last["SAVEPARTIE"]["DATE"]);
  EXPECT_FALSE(app().ChampionCongratsHE);
}

TEST_F(PlayTest, TheHubHearsOfEveryFailureAtOnceOrLate) {
  for (const char* step : {"sign-in", "GETLEADERBOARD", "TOUCHESTART", "PUSHLEADERBOARD"}) {
    server.answers[step] = Tampering::Error();
  }
  // In the first round the three calls lead to four requests, which fail and leave the application
  // disconnected. In the second they lead to a single request between them, yet the hub must hear
  // of the same failures.
  for (const bool connected : {true, false}) {
    ASSERT_EQ(app().IsConnect, connected);
    EXPECT_CALL(hub(), ClearRanking()).Times(2);
    EXPECT_CALL(hub(), RetourGestionToucheStartNoWeb());
    EXPECT_CALL(hub(), RetourValidStartBeatYesterday(false));
    web().SaveScoreLeaderBoardBeatYesterday(kDuelToday, 0);
    web().GestionToucheStart(kGame, PlayMode::kDuel, kDuelToday);
    web().GetLeaderboardTop5(kDuelToday);
    EXPECT_EQ(Sent().size(), connected ? 4U : 1U);
    EXPECT_TRUE(app().gLeaderBoards.failed(kDayToday));
    // Settles this round's counts before the next round sets the same expectations again;
    // otherwise calls from both rounds would be counted together.
    testing::Mock::VerifyAndClearExpectations(&hub());
  }
  app().gBestScoresObject[kGame] = 417;
  web().ConsolidationScores(Selector::kOmaha);
  EXPECT_THAT(Sent(), IsEmpty()) << "it starts no sign-in";
}

}  // namespace
}  // namespace talvocar
