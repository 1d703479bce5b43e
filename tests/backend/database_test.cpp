#include "backend/database.h"

#include <gtest/gtest.h>

#include "backend/connection_pool.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace talvocar::backend {
namespace {

struct DatabaseTest : testing::Test {
  DatabaseTest() {
    for (const char* id : {"a", "b", "c"}) Add(id);
  }

  void Add(const std::string& id) {
    writer.Execute("INSERT INTO profiles (public_id, anonymous_id_hash) VALUES (?, ?)", id, "hash-" + id);
  }

  /// Whether the whole log can be copied into the database: not while the reader still reads an older state.
  bool LogCopies() {
    const StatementLease result = writer.Query("PRAGMA wal_checkpoint(PASSIVE)");
    result->executeStep();
    return result->getColumn(1).getInt() == result->getColumn(2).getInt();
  }

  /// The public ids after `after`, as one statement of the reader gives them.
  std::vector<std::string> IdsAfter(const std::string& after) {
    const StatementLease row = reader.Query("SELECT public_id FROM profiles WHERE public_id > ? ORDER BY 1", after);
    std::vector<std::string> ids;
    while (row->executeStep()) ids.push_back(row->getColumn(0).getString());
    return ids;
  }

  ScratchFolder folder;
  Database writer{folder / "db"};
  Database reader{folder / "db"};
};

TEST_F(DatabaseTest, AStatementLeftMidwayHoldsNoReadOpenAndStartsAfreshWithItsNewValues) {
  const char* sql = "SELECT public_id FROM profiles WHERE public_id > ? ORDER BY 1";
  {
    const StatementLease row = reader.Query(sql, "");
    ASSERT_TRUE(row->executeStep());
    Add("d");
    EXPECT_FALSE(LogCopies()) << "the test shows an open read";
  }
  EXPECT_TRUE(LogCopies());

  EXPECT_THROW(
      {
        const StatementLease row = reader.Query(sql, "");
        row->executeStep();
        throw std::runtime_error("a script fails midway");
      },
      std::runtime_error);
  Add("e");
  EXPECT_TRUE(LogCopies());
  EXPECT_EQ(IdsAfter("b"), (std::vector<std::string>{"c", "d", "e"}));

  const char* pair = "SELECT ?1, ?2";
  reader.Query(pair, 1, 2)->executeStep();
  const StatementLease one = reader.Query(pair, 3);
  one->executeStep();
  EXPECT_EQ(one->getColumn(0).getInt(), 3);
  EXPECT_TRUE(one->getColumn(1).isNull()) << "the values of the last use were let go";
}

TEST_F(DatabaseTest, ATextInUseGetsAStatementOfItsOwn) {
  const char* sql = "SELECT public_id FROM profiles WHERE public_id > ? ORDER BY 1";
  std::vector<std::vector<std::string>> inner;
  {
    const StatementLease outer = reader.Query(sql, "");
    while (outer->executeStep()) inner.push_back(IdsAfter(outer->getColumn(0).getString()));
  }
  EXPECT_EQ(inner, (std::vector<std::vector<std::string>>{{"b", "c"}, {"c"}, {}}));
  EXPECT_EQ(IdsAfter(""), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(LogCopies()) << "the statement of its own closed too";
}

TEST(KeptMappings, AConnectionReadsWhatAnotherCopiedIntoTheFileWhetherItGrewShrankOrNot) {
  ScratchFolder folder;
  ConnectionPool pool(folder / "db");
  const ConnectionPool::Lease reader = pool.Take();
  const ConnectionPool::Lease writer = pool.Take();
  const auto copy_log = [&] { (*writer).Query("PRAGMA wal_checkpoint(TRUNCATE)")->executeStep(); };
  const auto size = [&] { return std::filesystem::file_size(folder / "db"); };
  // Each round adds 2 MiB of games, more than a step of the file's growth.
  const std::string game(std::size_t{20} * 1024, 'g');
  constexpr int kGames = 100;
  const auto add_games = [&](int round) {
    (*writer).Execute("BEGIN");
    for (int profile = 0; profile < kGames; ++profile) {
      (*writer).Execute(
          "INSERT INTO records (profile, record_id, game, day, date, seed, data) "
          "VALUES (?, ?, '11', 1, '1', 1, ?)",
          profile, "round-" + std::to_string(round), game);
    }
    (*writer).Execute("COMMIT");
    copy_log();
  };
  // Reads every page of every game, through the mapping as far as it goes.
  const auto whole_games = [&] { return (*reader).Integer("SELECT count(*) FROM records WHERE data = ?", game); };
  for (int round = 1; round <= 3; ++round) {
    EXPECT_EQ(whole_games(), (round - 1) * kGames);
    const std::uintmax_t before = size();
    add_games(round);
    ASSERT_GT(size(), before);
    EXPECT_EQ(whole_games(), round * kGames) << "the file grew";
    (*writer).Execute("UPDATE records SET data = 'changed' WHERE profile = 0 AND record_id = 'round-1'");
    copy_log();
    EXPECT_EQ(whole_games(), round * kGames - 1) << "the file kept its size";
    (*writer).Execute("UPDATE records SET data = ? WHERE profile = 0 AND record_id = 'round-1'", game);
  }
  const std::uintmax_t before = size();
  (*writer).Execute("DELETE FROM records");
  (*writer).Execute("VACUUM");
  copy_log();
  ASSERT_LT(size(), before);
  EXPECT_EQ(whole_games(), 0) << "the file shrank";
  add_games(4);
  EXPECT_EQ(whole_games(), kGames) << "and grew again";
}

}  // namespace
}  // namespace talvocar::backend
