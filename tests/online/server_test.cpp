// The real application against the real server.

#include <SQLiteCpp/Database.h>

#include <gmock/gmock.h>

#include <thread>

#include "host/http_transport.h"
#include "online/web.h"
#include "support/app_test.h"
#include "support/server_process.h"
#include "support/spoiled_page.h"
#include "support/wire_player.h"

namespace talvocar {
namespace {

constexpr BoardCode kBoard{Game::kNuts, Board::kAllTime};

/// One player's device.
class Phone {
 public:
  explicit Phone(const ServerProcess& server, const char* secret_key = "key")
      : network_(server.address()), settings_{.backend_keys = {"app", secret_key}} {
    Launch();
  }

  void Launch() {
    screen_.Start(store_, network_, settings_);
    Settle();
  }

  /// Lets a second pass, with the clock standing still while the server is being asked.
  void Settle() {
    for (int pump = 0; pump < 20; ++pump) {
      network_.Wait(30s);
      screen_.stage().Advance(50ms);
    }
  }

  void Rename(const std::string& name) {
    if (!screen_.Find("O_WEB_LOGIN")) screen_.Tap("AVATAR_P");
    screen_.Tap("NAME");
    screen_.stage().Type(std::string(20, '\b') + name);
    screen_.Tap("dOK");
    Settle();
  }

  bool TakeAlert() { return screen_.Tap("O_ALERT/O_BTN_YES"); }

  /// The names on the board; none if it could not be had.
  std::vector<std::string> Ranking() {
    app().iO_WEB->GetLeaderboardTop5(kBoard);
    Settle();
    std::vector<std::string> names;
    if (const Leaderboard* board = app().gLeaderBoards.Find(kBoard)) {
      for (const BoardRow& row : board->TAB) names.push_back(row.name);
    }
    return names;
  }

  O_APP& app() const { return screen_.app(); }

 private:
  HttpTransport network_;
  MemoryStore store_;
  Settings settings_;
  Headless screen_{WallTime(), Chance(1)};  // every phone draws the same first player code
};

TEST(Server, TwoPlayersClashOverANameShareABoardAndOutliveARestart) {
  ServerProcess server;
  Phone ann(server);
  Phone bob(server);
  EXPECT_NE(ann.app().USER_LOGIN, bob.app().USER_LOGIN);

  ann.Rename("shark");
  EXPECT_FALSE(ann.TakeAlert());
  bob.Rename("Shark");
  EXPECT_TRUE(bob.TakeAlert());
  bob.Rename("fish");

  bob.app().iO_WEB->SaveScoreLeaderBoard(kBoard, 100);
  bob.Settle();
  ann.app().iO_WEB->SaveScoreLeaderBoard(kBoard, 900);
  const std::vector<std::string> both = {"SHARK", "FISH"};
  EXPECT_EQ(ann.Ranking(), both);

  server.Kill();
  EXPECT_TRUE(ann.Ranking().empty());
  EXPECT_FALSE(ann.app().IsConnect);
  ASSERT_TRUE(server.Start());
  ann.Ranking();  // finds no connection, and signs in again
  EXPECT_EQ(ann.Ranking(), both);
  bob.Launch();
  EXPECT_EQ(bob.app().UserName, "FISH");

  Phone intruder(server, "guess");
  EXPECT_TRUE(intruder.TakeAlert());
  EXPECT_FALSE(intruder.app().IsConnect);
}

/// Sends a request and waits for its answer.
WirePlayer::Send OneAtATime(HttpTransport& network) {
  return [&network](const WireRequest& request) {
    WireAnswer answer;
    network.Post(request, [&](WireAnswer given) { answer = std::move(given); });
    network.Wait(30s);
    return answer;
  };
}

/// Copies the server's log into its file in `mode` through a connection of the test's own, once no copy of the server's
/// is under way, which a copy cannot wait for. True once the log is all in the file.
bool CopyTheLog(const std::filesystem::path& file, const std::string& mode) {
  constexpr int kAttempts = 100'000;
  SQLite::Database database(file.string(), SQLite::OPEN_READWRITE, 10'000);  // waits this long for a writer
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    SQLite::Statement copy(database, "PRAGMA wal_checkpoint(" + mode + ")");
    if (copy.executeStep() && copy.getColumn(0).getInt() == 0) {
      return copy.getColumn(1).getInt() == copy.getColumn(2).getInt();
    }
    std::this_thread::yield();
  }
  return false;
}

TEST(Server, StopsWithALineThatNamesItsFileWhenTheFileIsCutShortUnderIt) {
  ServerProcess server;
  HttpTransport network(server.address());
  const WirePlayer ann(OneAtATime(network), "id-of-ann");
  // The log starts again, and the day's seed is drawn into it; once the seed is in the file too, a read finds the
  // seed in the log, the player's token in the file only, and maps the file whole.
  ASSERT_TRUE(CopyTheLog(server.database(), "TRUNCATE"));
  const Json seed = ann.Run("GETSEED");
  ASSERT_TRUE(CopyTheLog(server.database(), "PASSIVE"));
  EXPECT_EQ(ann.Run("GETSEED"), seed);

  std::filesystem::resize_file(server.database(), 8192);
  ann.Post("GETSEED", Json::object());
  EXPECT_EQ(server.ExitStatus(), 1) << "not killed by the signal";
  EXPECT_THAT(server.TakeErrors(), testing::HasSubstr("the database file " + server.database().string() +
                                                      " was cut short or could not be read"));
}

TEST(Server, RefusesEveryWriteOnceItsFileTurnsOutDamagedAndSaysSoOnce) {
  ServerProcess server;
  HttpTransport network(server.address());
  const WirePlayer ann(OneAtATime(network), "id-of-ann", "AA11A");
  const Json seed = ann.Run("GETSEED");
  // The log is emptied into the file, which alone holds the pages from now on, and the players' codes are spoilt.
  ASSERT_TRUE(CopyTheLog(server.database(), "TRUNCATE"));
  SpoilFirstPageOf(server.database(), "sqlite_autoindex_accounts_1");

  EXPECT_EQ(ann.Post("USERIDEXIST", {{"CODE", "AA11A"}}).status, 503);
  const WireAnswer saved = ann.Post("SAVEPARTIE", WirePlayer::Record("after", "[[1]]"));
  EXPECT_EQ(saved.status, 503);
  EXPECT_EQ(Json::parse(saved.body)["reason"], "the storage is damaged");
  EXPECT_EQ(ann.Run("GETSEED"), seed);
  EXPECT_EQ(ann.Post("USERIDEXIST", {{"CODE", "AA11A"}}).status, 503);
  server.Kill();
  EXPECT_EQ(server.TakeErrors(), "The database file " + server.database().string() +
                                     " is damaged (database disk image is malformed): writes are refused until it is "
                                     "mended and the server started again\n");
}

/// Sends each request on a connection of its own, all at once, and waits for every answer.
std::vector<WireAnswer> AllAtOnce(const ServerProcess& server, const std::vector<WireRequest>& requests) {
  std::vector<std::unique_ptr<HttpTransport>> connections;
  connections.reserve(requests.size());
  std::vector<WireAnswer> answers(requests.size());
  for (std::size_t at = 0; at < requests.size(); ++at) {
    connections.push_back(std::make_unique<HttpTransport>(server.address()));
    connections.back()->Post(requests[at], [&answers, at](WireAnswer answer) { answers[at] = std::move(answer); });
  }
  for (const auto& connection : connections) connection->Wait(30s);
  return answers;
}

TEST(Server, AnswersRequestsAtOnceAndRanksAsBeforeAfterAKill) {
  constexpr int kPlayers = 12;
  constexpr int kRounds = 6;
  ServerProcess server;
  HttpTransport network(server.address());
  const WirePlayer::Send one_at_a_time = OneAtATime(network);
  std::vector<WirePlayer> players;
  players.reserve(kPlayers);
  for (int number = 0; number < kPlayers; ++number) {
    const std::string code = std::string("AB11") + static_cast<char>('A' + number);
    players.emplace_back(one_at_a_time, "id-" + code, code);
  }
  const auto requests = [&](const std::function<WireRequest(int)>& request) {
    std::vector<WireRequest> all;
    all.reserve(kPlayers);
    for (int number = 0; number < kPlayers; ++number) all.push_back(request(number));
    return all;
  };
  const auto ranks = [&] {
    std::vector<int> found;
    for (const WireAnswer& answer :
         AllAtOnce(server, requests([&](int number) {
                     return WireRequest{"/v1/scripts/GETLEADERBOARD", players[number].token, R"({"LB_CODE":"LB1111"})"};
                   }))) {
      EXPECT_EQ(answer.status, 200) << answer.body;
      found.push_back(Json::parse(answer.body)["data"]["response"]["PLAYERSCORE"][0]["rank"].get<int>());
    }
    return found;
  };
  // Three players share each score, and reach it at the same moment.
  const auto score_of = [](int number, int round) { return (number / 3) * 100 + round; };
  for (int round = 0; round < kRounds; ++round) {
    for (const WireAnswer& answer :
         AllAtOnce(server, requests([&](int number) {
                     const Json score = WirePlayer::Score("LB1111", score_of(number, round));
                     return WireRequest{"/v1/scripts/PUSHLEADERBOARD", players[number].token, score.dump()};
                   }))) {
      EXPECT_EQ(answer.status, 200) << answer.body;
    }
    const std::vector<int> during = ranks();
    for (int number = 0; number < kPlayers; ++number) {
      const int tied_above = kPlayers - 3 * (number / 3 + 1);
      EXPECT_GT(during[number], tied_above) << number;
      EXPECT_LE(during[number], tied_above + 3) << number;
    }
  }
  const std::vector<int> before = ranks();
  std::vector<int> sorted = before;
  std::ranges::sort(sorted);
  EXPECT_EQ(sorted, std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})) << "no two players share a rank";

  server.Kill();
  ASSERT_TRUE(server.Start());
  EXPECT_EQ(ranks(), before);
}

}  // namespace
}  // namespace talvocar
