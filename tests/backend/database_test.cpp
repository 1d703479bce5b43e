/*
 * Checks how SQLite statements are reused and how the database file is mapped, mainly by letting
 * one connection write while others read the same file. An open read is not seen directly but
 * inferred: a checkpoint cannot copy log frames newer than the state a reader still holds. The
 * mapping tests copy the log into the file after changes, so that later reads depend on the file's
 * own pages. They then count this process's mappings in /proc/self/smaps, which ties them to
 * Linux.
 */
#include "backend/database.h"

#include <gtest/gtest.h>

#include "backend/connection_pool.h"

#include <sqlite3.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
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
    // The text must stay the same, letter for letter, as `sql` in the tests below: they check what
    // happens when one text is asked for again, or while it is still in use.
    const StatementLease row = reader.Query("SELECT public_id FROM profiles WHERE public_id > ? ORDER BY 1", after);
    std::vector<std::string> ids;
    while (row->executeStep()) ids.push_back(row->getColumn(0).getString());
    return ids;
  }

  ScratchFolder folder;
  // Both connections are declared after the folder, so they close before it goes. They also open
  // before the constructor's body runs, which inserts its rows through the writer.
  Database writer{folder / "db"};
  Database reader{folder / "db"};
};

TEST_F(DatabaseTest, AStatementLeftMidwayHoldsNoReadOpenAndStartsAfreshWithItsNewValues) {
  const char* sql = "SELECT public_id FROM profiles WHERE public_id > ? ORDER BY 1";
  {
    const StatementLease row = reader.Query(sql, "");
    ASSERT_TRUE(row->executeStep());
    // This commit lands after the reader's first step, so its frames lie beyond the state being
    // read. Without it the log would hold nothing newer than that state, and the checkpoint could
    // copy everything despite the open read.
    Add("d");
    EXPECT_FALSE(LogCopies()) << "the test shows an open read";
  }
  // The lease ended with rows still unread. Only if that also ended the read can the frames of "d"
  // now be copied.
  EXPECT_TRUE(LogCopies());

  // The same has to hold when an exception unwinds past the lease. "e" is added afterwards to give
  // the log a new frame that a read left open would keep back.
  EXPECT_THROW(
      {
        const StatementLease row = reader.Query(sql, "");
        row->executeStep();
        throw std::runtime_error("a script fails midway");
      },
      std::runtime_error);
  Add("e");
  EXPECT_TRUE(LogCopies());
  // A statement that kept its earlier value "" would also return "a" and "b", and one that went on
  // from its old position would skip rows.
  EXPECT_EQ(IdsAfter("b"), (std::vector<std::string>{"c", "d", "e"}));

  const char* pair = "SELECT ?1, ?2";
  // The temporary lease ends with this line, which frees the statement for the next use. SQLite's
  // reset alone keeps bound values, so without clearing them the second column below would still
  // be 2.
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
    // The outer statement stays midway while IdsAfter asks for the same text. Sharing one
    // statement would restart the outer loop. Kept apart, the outer rows a, b and c give the inner
    // lists {b, c}, {c} and {}.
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
  // TRUNCATE copies the log into the file and then empties it, so that the next read has to take
  // the pages from the file rather than from the log.
  const auto copy_log = [&] { (*writer).Query("PRAGMA wal_checkpoint(TRUNCATE)")->executeStep(); };
  const auto size = [&] { return std::filesystem::file_size(folder / "db"); };
  // Each round adds 2 MiB of games, more than a step of the file's growth.
  const std::string game(std::size_t{20} * 1024, 'g');
  constexpr int kGames = 100;
  // One transaction makes each round a single commit. The round's number in record_id keeps its
  // rows apart from those of earlier rounds with the same profiles.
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
  // Round 2, for example, starts at 100 whole games, grows to 200, drops to 199 with one row
  // changed, and is then restored. No copy_log follows the restoring update, so the next round's
  // first count must combine the log with the file.
  for (int round = 1; round <= 3; ++round) {
    EXPECT_EQ(whole_games(), (round - 1) * kGames);
    const std::uintmax_t before = size();
    add_games(round);
    ASSERT_GT(size(), before);
    EXPECT_EQ(whole_games(), round * kGames) << "the file grew";
    (*writer).Execute("UPDATE records SET data = 'changed' WHERE profile = 0 AND record_id = 'round-1'");
    // The file's size gives no sign of this change, so a reader that looked only for a new size
    // would go on counting the old row.
    copy_log();
    EXPECT_EQ(whole_games(), round * kGames - 1) << "the file kept its size";
    (*writer).Execute("UPDATE records SET data = ? WHERE profile = 0 AND record_id = 'round-1'", game);
  }
  const std::uintmax_t before = size();
  (*writer).Execute("DELETE FROM records");
  (*writer).Execute("VACUUM");
  // In WAL mode VACUUM writes the smaller database to the log. The file itself shrinks only at the
  // checkpoint, so this has to come before the size is compared.
  copy_log();
  ASSERT_LT(size(), before);
  EXPECT_EQ(whole_games(), 0) << "the file shrank";
  add_games(4);
  EXPECT_EQ(whole_games(), kGames) << "and grew again";
}

/// A mapping of a file into this process, as /proc/self/smaps shows it.
struct Mapped {
  std::uint64_t length;
  std::uint64_t resident_kib;
};

/// This process's mappings of `file`.
std::vector<Mapped> MappingsOf(const std::filesystem::path& file) {
  // The name is made canonical because the kernel lists resolved paths. That call throws if the
  // file does not exist, so callers have to ask before they remove it.
  std::ifstream maps("/proc/self/smaps");
  std::vector<Mapped> mappings;
  const std::string name = std::filesystem::canonical(file).string();
  bool in_file = false;
  for (std::string line; std::getline(maps, line);) {
    // A mapping's first line has the dash of its address range before any colon, while a line such
    // as "Rss: 4 kB" has its colon first. The range 1000-3000 is hexadecimal and gives 0x2000, or
    // 8192 bytes.
    if (const std::size_t dash = line.find('-'); dash != std::string::npos && line.find(':') > dash) {
      // The first line of a mapping: its range, then its file.
      in_file = line.ends_with(" " + name);
      if (in_file) {
        mappings.push_back(
            {std::stoull(line.substr(dash + 1), nullptr, 16) - std::stoull(line.substr(0, dash), nullptr, 16), 0});
      }
    } else if (in_file && line.starts_with("Rss:")) {
      // Parsing skips the blanks after "Rss:" and stops before "kB".
      mappings.back().resident_kib = std::stoull(line.substr(4));
    }
  }
  return mappings;
}

/// What the library's own file `file` answers to the connections' mapping size: the most that it may map.
std::int64_t LibrarysMostMapped(const std::filesystem::path& file) {
  sqlite3* connection = nullptr;
  sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "unix");
  sqlite3_int64 most = -1;
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(connection, "PRAGMA mmap_size = 17179869184", -1, &statement, nullptr);
  if (sqlite3_step(statement) == SQLITE_ROW) most = sqlite3_column_int64(statement, 0);
  sqlite3_finalize(statement);
  sqlite3_close(connection);
  return most;
}

TEST(KeptMappings, EveryConnectionToAFileReadsOneMappingOfItThatGoesWithTheLast) {
  ScratchFolder folder;
  auto first = std::make_unique<ConnectionPool>(folder / "one");
  auto second = std::make_unique<ConnectionPool>(folder / "one");
  ConnectionPool other(folder / "other");
  const std::int64_t most = LibrarysMostMapped(folder / "plain");
  {
    /// A connection kept until the end of the block.
    struct Held {
      explicit Held(ConnectionPool& pool) : lease(pool.Take()) {}
      ConnectionPool::Lease lease;
    };
    // All six leases live until the block ends, so no pool can serve two of them with one
    // connection.
    std::vector<std::unique_ptr<Held>> held;
    for (ConnectionPool* pool : {first.get(), first.get(), first.get(), second.get(), second.get(), &other}) {
      Database& connection = *held.emplace_back(std::make_unique<Held>(*pool))->lease;
      EXPECT_EQ(connection.Integer("PRAGMA mmap_size"), std::min(std::int64_t{17179869184}, most))
          << "never more than the library allows";
      EXPECT_EQ(connection.Integer("SELECT count(*) FROM profiles"), 0);
    }
    const std::vector<Mapped> mappings = MappingsOf(folder / "one");
    ASSERT_EQ(mappings.size(), 1U) << "five connections of two pools, and the first and copier of each";
    EXPECT_LE(mappings[0].length, static_cast<std::uint64_t>(most));
    EXPECT_EQ(MappingsOf(folder / "other").size(), 1U);
  }
  // The order matters: the mapping must outlast the first pool and end with the second. Only then
  // is the file removed and made again, which shows that nothing is kept under the old name.
  first.reset();
  EXPECT_EQ(MappingsOf(folder / "one").size(), 1U) << "the second pool still reads it";
  second.reset();
  EXPECT_TRUE(MappingsOf(folder / "one").empty());
  std::filesystem::remove(folder / "one");
  ConnectionPool again(folder / "one");
  EXPECT_EQ((*again.Take()).Integer("SELECT count(*) FROM profiles"), 0) << "a new file of the same name";
  EXPECT_EQ(MappingsOf(folder / "one").size(), 1U);
}

TEST(KeptMappings, ThreadsReadWholeStatesWhileTheFileGrowsAndShrinks) {
  ScratchFolder folder;
  ConnectionPool pool(folder / "db");
  const std::string game(std::size_t{20} * 1024, 'g');
  std::atomic<bool> done = false;
  std::atomic<int> reads = 0;
  std::vector<std::thread> readers;
  std::vector<std::string> faults(4);
  // The vector has its full size before any thread starts, so these references stay valid. Each
  // thread writes only its own string, which is read after the join.
  for (std::string& fault : faults) {
    readers.emplace_back([&] {
      const ConnectionPool::Lease reader = pool.Take();
      while (!done) {
        // One SELECT sees one committed state. For 300 games the length must total 300 * 20480 =
        // 6144000 and the highest profile must be 299. With no rows max() is null, hence the check
        // for games > 0.
        const StatementLease row = (*reader).Query("SELECT count(*), total(length(data)), max(profile) FROM records");
        row->executeStep();
        const std::int64_t games = row->getColumn(0).getInt64();
        // Games are added 100 at a time, each of the same length, and all deleted at once.
        if (games % 100 != 0 || row->getColumn(1).getDouble() != static_cast<double>(games * game.size()) ||
            (games > 0 && row->getColumn(2).getInt64() != games - 1)) {
          fault = "a state that was never committed: " + std::to_string(games) + " games";
          return;
        }
        ++reads;
      }
    });
  }
  const ConnectionPool::Lease writer = pool.Take();
  const auto copy_log = [&] { (*writer).Query("PRAGMA wal_checkpoint(TRUNCATE)")->executeStep(); };
  int profile = 0;
  for (int round = 0; round < 12; ++round) {
    if (round == 6) {
      (*writer).Execute("DELETE FROM records");
      (*writer).Execute("VACUUM");
      copy_log();
      // Profiles must start from 0 again, or the readers' check of the highest profile against the
      // count would fail. Rounds 6 to 11 then leave the 600 games expected at the end.
      profile = 0;
    }
    (*writer).Execute("BEGIN");
    for (int game_of_round = 0; game_of_round < 100; ++game_of_round, ++profile) {
      (*writer).Execute(
          "INSERT INTO records (profile, record_id, game, day, date, seed, data) VALUES (?, 'r', '11', 1, '1', 1, ?)",
          profile, game);
    }
    (*writer).Execute("COMMIT");
    copy_log();
  }
  // The readers loop until this is set, so it must precede the joins.
  done = true;
  for (std::thread& reader : readers) reader.join();
  for (const std::string& fault : faults) EXPECT_EQ(fault, "");
  EXPECT_GT(reads, 0);
  const std::vector<Mapped> mappings = MappingsOf(folder / "db");
  ASSERT_EQ(mappings.size(), 1U);
  EXPECT_GT(mappings[0].resident_kib, 0U) << "the pages were read through the mapping";
  EXPECT_EQ((*writer).Integer("SELECT count(*) FROM records"), 600);
}

}  // namespace
}  // namespace talvocar::backend
