#include "backend/embedded_transport.h"

#include <fstream>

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

  std::ofstream(file) << "These bytes are no database, however long one looks at them.";
  EXPECT_EQ(BestAfter(8), 8);
  std::fstream(file).seekp(8192) << std::string(8192, 'x');
  EXPECT_EQ(BestAfter(7), 7);
  fs::resize_file(file, 6000);
  EXPECT_EQ(BestAfter(6), 6);
  Database(file).Execute("DROP TABLE sessions");
  EXPECT_EQ(BestAfter(5), 5);
  for (const char* suffix : {".damaged-1", ".damaged-2", ".damaged-3", ".damaged-4"}) {
    EXPECT_TRUE(fs::exists(file.string() + suffix)) << suffix;
  }
}

TEST_F(EmbeddedTransportTest, ADatabaseOutOfReachGivesAnErrorAnswer) {
  int status = 0;
  EmbeddedTransport(folder.path(), *this).Post({"/v1/sign-in", "", "{}"}, [&](const WireAnswer& answer) {
    status = answer.status;
  });
  EXPECT_EQ(status, 500);
  EXPECT_TRUE(fs::is_directory(folder.path()));
}

}  // namespace
}  // namespace talvocar::backend
