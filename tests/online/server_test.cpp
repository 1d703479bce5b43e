// The real application against the real server.

#include "host/http_transport.h"
#include "online/web.h"
#include "support/app_test.h"
#include "support/server_process.h"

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

}  // namespace
}  // namespace talvocar
