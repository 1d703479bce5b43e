#include "backend/database.h"

#include <gtest/gtest.h>

#include "backend/connection_pool.h"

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

TEST(KeptMappings, AConnectionReadsWhatAnotherCopiedIntoTheFileWhetherItGrewOrNot) {
  ScratchFolder folder;
  ConnectionPool pool(folder / "db");
  const ConnectionPool::Lease reader = pool.Take();
  const ConnectionPool::Lease writer = pool.Take();
  const auto copy_log = [&] { (*writer).Query("PRAGMA wal_checkpoint(TRUNCATE)")->executeStep(); };
  constexpr int kRows = 2000;
  for (int round = 1; round <= 3; ++round) {
    (*writer).Execute("BEGIN");
    for (int row = 0; row < kRows; ++row) {
      const std::string id = std::to_string(round) + '-' + std::to_string(row);
      (*writer).Execute("INSERT INTO profiles (public_id, anonymous_id_hash) VALUES (?, ?)", id, "hash-" + id);
    }
    (*writer).Execute("COMMIT");
    copy_log();
    EXPECT_EQ((*reader).Integer("SELECT count(*) FROM profiles"), round * kRows) << "the file grew";
    (*writer).Execute("UPDATE profiles SET public_id = ? WHERE id = 1", "round-" + std::to_string(round));
    copy_log();
    EXPECT_EQ((*reader).Integer("SELECT count(*) FROM profiles WHERE public_id = ?", "round-" + std::to_string(round)),
              1)
        << "the file kept its size";
  }
}

}  // namespace
}  // namespace talvocar::backend
