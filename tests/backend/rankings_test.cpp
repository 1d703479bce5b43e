/*
 * Checks that the ranks the back-end answers with stay equal to a count over the rows themselves.
 * Two tests drive RankedBoard and Rankings alone, the one against a sorted vector, the other with
 * hand-made commits. The others send wire requests through WirePlayer to a Backend on a scratch
 * database and, once writes have settled, compare ranks with an SQL count. The fixture's clock is
 * a plain member that tests move by days to make daily boards old.
 */
#include "backend/rankings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "backend/backend.h"
#include "backend/boards.h"
#include "support/scratch_folder.h"
#include "support/wire_player.h"

namespace talvocar::backend {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;

/// A player code for each number below 26 × 26 × 9.
std::string CodeOf(int number) {
  // Counts with the digit turning fastest, so that no two numbers in range share a code: 149 gives
  // 149 / 234 = 0, 16 and 5, hence AQ61A. From 6084 on the first letter would run past Z.
  return {static_cast<char>('A' + number / 26 / 9), static_cast<char>('A' + number / 9 % 26),
          static_cast<char>('1' + number % 9), '1', 'A'};
}

// The sorted vector is the model: a key's index in it is what CountBefore must return. The board
// grows to 20,000 keys, shrinks to 1,000 and grows again to 4,000, with a comparison after each
// stage.
TEST(RankedBoard, CountsTheKeysBeforeAnyKeyThroughSplitsAndMerges) {
  Chance chance(3);
  RankedBoard board;
  std::vector<RankKey> held;  // sorted
  const auto check = [&] {
    ASSERT_EQ(board.size(), held.size());
    for (std::size_t at = 0; at < held.size(); at += 7) EXPECT_EQ(board.CountBefore(held[at]), std::int64_t(at));
    for (int probe = 0; probe < 200; ++probe) {
      // Places between the held keys are asked about too: the answer is then where the absent key
      // would go, anywhere from 0 to the size.
      const RankKey absent = RankKey::Of(chance.Below(12), chance.Below(40'000) * 2 + 1);
      EXPECT_EQ(board.CountBefore(absent), std::lower_bound(held.begin(), held.end(), absent) - held.begin());
    }
  };
  // Few scores, so many ties, which the row decides; ids only even, so that odd ones are never held.
  for (int id = 0; id < 20'000; ++id) {
    // The ids come from both ends, 0 upwards or 80,000 downwards, so that keys do not simply
    // arrive in rising order. The two runs stay apart, 39,998 against 40,002 at the nearest, so no
    // key is added twice.
    const RankKey key = RankKey::Of(chance.Below(12), 2 * (chance.Below(2) ? id : 40'000 - id));
    board.Add(key);
    held.insert(std::lower_bound(held.begin(), held.end(), key), key);
  }
  check();
  // Removing a key that is not held must change nothing; the size in the next check would show it.
  board.Remove(RankKey::Of(5, 1));
  for (int removal = 0; removal < 19'000; ++removal) {
    const auto at = held.begin() + chance.Below(static_cast<int>(held.size()));
    board.Remove(*at);
    held.erase(at);
  }
  check();
  for (int id = 0; id < 3'000; ++id) {
    // Ids from 100,000 on are new to the board, so none repeats a key that outlived the removals.
    // The scores now run from -6 to 5, which brings in negative ones.
    const RankKey key = RankKey::Of(chance.Below(12) - 6, 100'000 + 2 * id);
    board.Add(key);
    held.insert(std::lower_bound(held.begin(), held.end(), key), key);
  }
  check();
}

TEST(Rankings, ACountIsRefusedOnceItsBoardWasWrittenSinceItsMomentWasNoted) {
  Rankings rankings;
  // Asks how many rows stand ahead of score 5 with id 10, which a row of score 7 or 9 does. The
  // count either holds for the noted moment or throws.
  const auto count = [&](std::uint64_t noted) { return rankings.CountAhead(kKeptForEver, "LB1111", 5, 10, noted); };
  const std::uint64_t before = rankings.Moment();
  EXPECT_EQ(count(before), 0);
  rankings.Commit({}, [] {});
  EXPECT_EQ(count(before), 0) << "a write that changed no score moves nothing";

  // The last field tells whether the row comes or goes: true puts score 7 of id 1 on the board,
  // and false, further down, takes it off. The callback runs in the middle of the commit, when
  // even a fresh moment is refused.
  rankings.Commit({{kKeptForEver, "LB1111", 7, 1, true}}, [&] {
    EXPECT_THROW(count(before), RankingsMoved) << "while the write commits";
    EXPECT_THROW(count(rankings.Moment()), RankingsMoved) << "noted while it commits";
  });
  EXPECT_THROW(count(before), RankingsMoved) << "once it is followed";
  const std::uint64_t after = rankings.Moment();
  EXPECT_EQ(count(after), 1);

  const auto failing = [] { throw std::runtime_error("the disk is full"); };
  // Had the score of 9 been followed, the count would be 2. The throw must reach the caller and
  // still end the commit, or later counts on this board would go on being refused.
  EXPECT_THROW(rankings.Commit({{kKeptForEver, "LB1111", 9, 2, true}}, failing), std::runtime_error);
  EXPECT_EQ(count(rankings.Moment()), 1) << "a failed commit is not followed, and leaves the moment even";

  const std::uint64_t before_another = rankings.Moment();
  rankings.Commit({{kKeptForEver, "LB1121", 9, 3, true}}, [&] { EXPECT_EQ(count(before_another), 1); });
  EXPECT_EQ(count(before_another), 1) << "another board's write";
  // Takes off the board's last row. The older moment must still be refused, not answered with 0 as
  // for a board that was never written.
  rankings.Commit({{kKeptForEver, "LB1111", 7, 1, false}}, [] {});
  EXPECT_THROW(count(before_another), RankingsMoved) << "the board was emptied";
  EXPECT_EQ(count(rankings.Moment()), 0);
}

struct RankTest : testing::Test {
  std::unique_ptr<Backend> Open(bool upkeep_by_itself = true) {
    // Each call opens the same file, so assigning the result to `backend` acts as a restart; the
    // new one is open before the assignment destroys the old. Without upkeep by itself, the
    // clean-up advances when a test calls StepUpkeep or FinishUpkeep.
    return std::make_unique<Backend>(
        BackendOptions{
            .database_file = folder / "db", .keys = BackendKeys{"app", "key"}, .upkeep_by_itself = upkeep_by_itself},
        [this] { return now; }, chance);
  }

  /// One plus the rows ahead of the player's, as the database counts them.
  std::int64_t CountedRank(const std::string& board, const std::string& code, int day) {
    // Pairs the player's row with each row that beats it: a higher score, or an equal one with a
    // smaller id. Scores 7, 7 and 5 thus rank 1, 2 and 3. A player without a row would also get 1,
    // hence the size check in ExpectExactRanks.
    return backend->database().Integer(
        "SELECT count(*) + 1 FROM all_scores AS own JOIN accounts USING (profile) JOIN all_scores AS other "
        "ON other.day = own.day AND other.board = own.board "
        "AND (other.score > own.score OR other.score = own.score AND other.id < own.id) "
        "WHERE own.day = ? AND own.board = ? AND code = ?",
        day, board, code);
  }

  /// Every player's rank on `board` is the one that the database counts.
  void ExpectExactRanks(const std::vector<WirePlayer>& players, const std::string& board, int day) {
    // Player n must have been given CodeOf(n), since the code is worked out from the position
    // alone, and needs a score on the board.
    for (std::size_t number = 0; number < players.size(); ++number) {
      const Json own = players[number].Board(board)["PLAYERSCORE"];
      const std::string code = CodeOf(static_cast<int>(number));
      ASSERT_EQ(own.size(), 1U) << code;
      EXPECT_EQ(own[0]["rank"], CountedRank(board, code, day)) << code << ' ' << board;
    }
  }

  int Today() const { return static_cast<int>(std::chrono::floor<days>(now).time_since_epoch().count()); }

  // Members are built in the order they stand, and Open reads the folder, the clock and the
  // chance, so these must come before `backend`.
  ScratchFolder folder;
  WallTime now = WallTime(days(20'000)) + 12h;
  Chance chance{5};
  std::unique_ptr<Backend> backend = Open();
  // Looks up `backend` at each call, so players made before a restart talk to the one that took
  // its place.
  WirePlayer::Send send = [this](const WireRequest& request) { return backend->Handle(request); };
};

TEST_F(RankTest, TheRankIsTheDatabasesCountWithTiesAfterARestartAndAfterAWeek) {
  std::vector<WirePlayer> players;
  players.reserve(150);
  for (int number = 0; number < 150; ++number)
    players.emplace_back(send, "id-" + std::to_string(number), CodeOf(number));
  // Eight possible scores among 150 players leave at least 19 of them tied on one, so the ranks
  // hang on the tie rule.
  Chance scores(11);
  const auto push_some = [&] {
    for (int round = 0; round < 3; ++round) {
      for (const WirePlayer& player : players) {
        for (const char* board : {"LB1111", "LB1121"}) player.Push(board, scores.Below(8));
      }
    }
  };
  push_some();
  ExpectExactRanks(players, "LB1111", kKeptForEver);
  ExpectExactRanks(players, "LB1121", Today());

  backend = Open();
  ExpectExactRanks(players, "LB1111", kKeptForEver);
  push_some();
  ExpectExactRanks(players, "LB1121", Today());

  EXPECT_EQ(backend->rankings().Extent().first, 2U);
  // Eight days put the daily board past the week that is kept, while LB1111 is filed under
  // kKeptForEver and stays.
  now += days(8);
  players[0].Run("GETSEED");
  backend->FinishUpkeep();
  EXPECT_EQ(backend->rankings().Extent().first, 1U) << "the old daily board is gone";
  ExpectExactRanks(players, "LB1111", kKeptForEver);
}

TEST_F(RankTest, TheWeeksCleanUpRunsApartFromTheSeedAndGoesOnAfterARestart) {
  backend = Open(false);
  std::vector<WirePlayer> players;
  for (int number = 0; number < 20; ++number) {
    players.emplace_back(send, "id-" + std::to_string(number), CodeOf(number));
    players.back().Push("LB1111", number % 4);
    players.back().Push("LB1121", number % 3);
  }
  // More old rows than one step deletes, from players who have gone.
  backend->database().Execute(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) INSERT INTO " +
          ScoresTableOf(Today()) +
          " (board, day, profile, score, record_id) SELECT 'LB1123', ?1, 1000 + i, i % 50, '' "
          "FROM n; ",
      Today());
  backend->database().Execute(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
      "INSERT INTO records (profile, record_id, game, day, date, seed, data) SELECT 1000 + i, 'r', '11', ?1, '1', 1, "
      "'[1]' FROM n",
      Today());
  // The rows above went straight into the database, past the rankings, so the back-end is opened
  // again to take them in; the 3 boards expected below rest on it.
  backend = Open(false);
  // Follows the test's clock: once that has gone from day 20,000 to 20,008, the limit is 20,001
  // and the rows of day 20,000 fall below it.
  const auto old_rows = [&] {
    return backend->database().Integer(
        "SELECT (SELECT count(*) FROM all_scores WHERE day > ?1 AND day < ?2) + (SELECT count(*) FROM records WHERE "
        "day "
        "< "
        "?2)",
        kKeptForEver, Today() - 7);
  };
  const auto boards_counted = [&] {
    return static_cast<std::size_t>(
        backend->database().Integer("SELECT count(*) FROM (SELECT DISTINCT day, board FROM all_scores)"));
  };

  now += days(8);
  // The seed's time is the start of the next day: 20,009 × 86,400,000 = 1,728,777,600,000 ms.
  EXPECT_EQ(players[0].Run("GETSEED")["SEED_TIME"], std::chrono::milliseconds(days(Today() + 1)).count());
  // The inserted LB1123 scores, the twenty pushed to LB1121, and the recorded games.
  constexpr int kOldRows = 1500 + 20 + 300;
  EXPECT_EQ(old_rows(), kOldRows) << "the seed is drawn without the clean-up";
  EXPECT_EQ(backend->rankings().Extent().first, 3U);

  // Passes over steps that delete none of these rows; a false from StepUpkeep ends the loop if no
  // work is left.
  while (old_rows() == kOldRows && backend->StepUpkeep()) {
  }
  EXPECT_EQ(old_rows(), 300) << "the old day's table is emptied in one step, and the recorded games go after it";
  EXPECT_GT(old_rows(), 0);
  EXPECT_LT(old_rows(), kOldRows);
  backend = Open(false);  // as after a kill: what is still old is found again
  EXPECT_EQ(backend->rankings().Extent().first, boards_counted());
  backend->FinishUpkeep();
  EXPECT_EQ(old_rows(), 0);
  EXPECT_EQ(backend->rankings().Extent().first, 1U);
  EXPECT_EQ(boards_counted(), 1U);
  ExpectExactRanks(players, "LB1111", kKeptForEver);
}

TEST_F(RankTest, OldScoresInTheTableOfAKeptDayGoRowByRowAndLeaveItsScores) {
  backend = Open(false);
  std::vector<WirePlayer> players;
  for (int number = 0; number < 5; ++number) {
    players.emplace_back(send, "id-" + std::to_string(number), CodeOf(number));
    players.back().Push("LB1121", number % 2);
  }
  // A day that the clean-up missed, as after the back-end stood still, which today's table holds too.
  const int missed = Today() - kDayTables;
  // Today's table cannot be emptied whole here, as it also holds the five players' scores. LB1121
  // then has rows under two days, which the rankings count as two boards.
  backend->database().Execute(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1200) INSERT INTO " +
          ScoresTableOf(Today()) +
          " (board, day, profile, score, record_id) SELECT 'LB1121', ?1, 1000 + i, i, '' FROM n",
      missed);
  backend = Open(false);
  EXPECT_EQ(backend->rankings().Extent().first, 2U);
  backend->FinishUpkeep();
  EXPECT_EQ(backend->database().Integer("SELECT count(*) FROM all_scores WHERE day = ?", missed), 0);
  EXPECT_EQ(backend->rankings().Extent().first, 1U);
  ExpectExactRanks(players, "LB1121", Today());
}

TEST_F(RankTest, RequestsFromManyThreadsAtOnceAgree) {
  constexpr int kThreads = 8;
  constexpr int kPushes = 40;
  std::vector<WirePlayer> players;
  players.reserve(kThreads);
  for (int number = 0; number < kThreads; ++number) players.emplace_back(send, "id-" + std::to_string(number));
  // Moved before any thread starts, as the clock is a plain member that the back-end reads. The
  // threads then ask for the new day's seed at once.
  now += days(1);
  std::vector<Json> seeds(kThreads);
  std::vector<std::thread> threads;
  threads.reserve(kThreads);
  for (int number = 0; number < kThreads; ++number) {
    // The number is copied, as the loop goes on changing it. Each thread writes just its own
    // element of `seeds`, so the vector needs no lock.
    threads.emplace_back([&, number] {
      const WirePlayer& player = players[number];
      seeds[number] = player.Run("GETSEED");
      player.Run("USERCREATENEW", WirePlayer::Account(CodeOf(number), "GUEST-1000"));
      for (int push = 1; push <= kPushes; ++push) {
        // Factors 0, 1 and 2 make ties between players and never lower a score, so the read that
        // follows must give what was just pushed. The rank can only be bounded while others write;
        // the exact one is checked after the joins.
        player.Push("LB1111", push * (number % 3));
        const Json own = player.Board("LB1111")["PLAYERSCORE"];
        EXPECT_EQ(own[0]["score"], push * (number % 3)) << "a player reads his own write";
        EXPECT_GE(own[0]["rank"], 1);
        EXPECT_LE(own[0]["rank"], kThreads);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const Json& seed : seeds) EXPECT_EQ(seed, seeds[0]) << "the day's seed is drawn once";
  ExpectExactRanks(players, "LB1111", kKeptForEver);
}

TEST_F(RankTest, ThePlayersRankAgreesWithHisScoreWhileHisBetterScoresAreWritten) {
  constexpr int kReaders = 3;
  constexpr int kRivalsScore = 100;
  constexpr int kPushes = 200;
  const WirePlayer rival(send, "rival", CodeOf(0));
  const WirePlayer player(send, "player", CodeOf(1));
  rival.Push("LB1111", kRivalsScore);
  player.Push("LB1111", 0);
  std::atomic<bool> writing = true;
  std::vector<std::thread> readers;
  readers.reserve(kReaders);
  for (int reader = 0; reader < kReaders; ++reader) {
    readers.emplace_back([&] {
      // Every read of a board of two, as the player's own scores pass the rival's.
      while (writing) {
        const Json own = player.Board("LB1111")["PLAYERSCORE"][0];
        // At 100 the two tie and the rival stays ahead, so rank 1 begins at 101. A score of 100
        // with rank 1 would mean that the two were taken from different moments. A failed ASSERT
        // leaves only this reader's lambda.
        ASSERT_EQ(own["rank"], own["score"] > kRivalsScore ? 1 : 2) << own;
      }
    });
  }
  for (int push = 1; push <= kPushes; ++push) player.Push("LB1111", push);
  writing = false;
  for (std::thread& reader : readers) reader.join();
}

}  // namespace
}  // namespace talvocar::backend
