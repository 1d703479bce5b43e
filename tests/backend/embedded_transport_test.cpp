/*
 * Runs the back-end inside the process over a database file, with the fixture itself as its
 * Runtime. Each new transport on the same file stands for a restart, which shows what is kept,
 * what is set aside and how ties rank.
 */
#include "backend/embedded_transport.h"

#include <fstream>
#include <map>

#include "backend/database.h"
#include "support/scratch_folder.h"
#include "support/wire_player.h"

namespace talvocar::backend {
namespace {

namespace fs = std::filesystem;

struct EmbeddedTransportTest : testing::Test, Runtime {
  WallTime Now() const override { return {}; }
  Chance& chance() override { return draws; }
  std::string VersionText() const override { return ""; }
  void OpenInBrowser(const std::string&) override {}

  /// Starts a run that posts `score`, and returns the player's best.
  int BestAfter(int score) {
    // The transport lives only for this call, so the tests can alter the file between runs.
    EmbeddedTransport transport(file, *this);
    const WirePlayer player(WirePlayer::Through(transport), "me", "AA11A");
    player.Push("LB1111", score);
    return player.Board("LB1111")["PLAYERSCORE"][0]["score"];
  }

  Chance draws{1};
  ScratchFolder folder;
  fs::path file = folder / "new folder" / "backend.db";
};

TEST_F(EmbeddedTransportTest, KeepsASoundDatabaseAndSetsEachDamagedOneAside) {
  EXPECT_EQ(BestAfter(9), 9);
  EXPECT_EQ(BestAfter(1), 9);

  // The scores posted from here on fall from 8 to 5. A best equal to the score just posted
  // therefore shows that the older, higher ones are gone.
  std::ofstream(file) << "These bytes are no database, however long one looks at them.";
  EXPECT_EQ(BestAfter(8), 8);
  // The header stays intact here; only bytes 8192 to 16383 change.
  std::fstream(file).seekp(8192) << std::string(8192, 'x');
  EXPECT_EQ(BestAfter(7), 7);
  // 6000 is no multiple of any SQLite page size, so the file ends within a page.
  fs::resize_file(file, 6000);
  EXPECT_EQ(BestAfter(6), 6);
  // This file is still a valid SQLite database, but a missing table counts as damage too.
  Database(file).Execute("DROP TABLE sessions");
  EXPECT_EQ(BestAfter(5), 5);
  for (const char* suffix : {".damaged-1", ".damaged-2", ".damaged-3", ".damaged-4"}) {
    EXPECT_TRUE(fs::exists(file.string() + suffix)) << suffix;
  }
}

TEST_F(EmbeddedTransportTest, RanksTiesInTheOrderReachedAcrossARestart) {
  // BB22B reaches 7 before DD44D and so ranks first. AA11A's later 6 lifts it above CC33C.
  const std::pair<const char*, int> pushes[] = {{"AA11A", 5}, {"BB22B", 7}, {"CC33C", 5}, {"DD44D", 7}, {"AA11A", 6}};
  const std::map<std::string, int> ranks = {{"BB22B", 1}, {"DD44D", 2}, {"AA11A", 3}, {"CC33C", 4}};
  for (const bool restarted : {false, true}) {
    EmbeddedTransport transport(file, *this);
    const auto player = [&](const std::string& code) { return WirePlayer(WirePlayer::Through(transport), code, code); };
    if (!restarted) {
      for (const auto& [code, score] : pushes) player(code).Push("LB1111", score);
    }
    for (const auto& [code, rank] : ranks) {
      EXPECT_EQ(player(code).Board("LB1111")["PLAYERSCORE"][0]["rank"], rank) << code << (restarted ? " again" : "");
    }
  }
}

TEST_F(EmbeddedTransportTest, ADatabaseOutOfReachGivesAnErrorAnswer) {
  int status = 0;
  // A directory stands where the database file should be. The answer must have come by the end of
  // this statement, when the transport goes.
  EmbeddedTransport(folder.path(), *this).Post({"/v1/sign-in", "", "{}"}, [&](const WireAnswer& answer) {
    status = answer.status;
  });
  EXPECT_EQ(status, 500);
  EXPECT_TRUE(fs::is_directory(folder.path()));
}

}  // namespace
}  // namespace talvocar::backend
